#pragma once

#include "platform/Ref.h"

namespace sw {
class Image;
} // namespace sw

namespace sitework {

// The controller's placement counter, shared by the bars and the wall slots of a mission.
struct PlacementCounter {
    // Writes the required total ("/ 8") beside the count, shows the counter panel and hands back the
    // placement progress bar (`Stonefiller`); empty without a mission controller.
    static sw::Ref<sw::Image> show(const char* total);
};

} // namespace sitework
