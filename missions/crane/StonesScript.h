#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Image;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The stone receiver: every hit of a stone (tagged "stones") counts and fills the placement bar; the
// twentieth completes the mission.
class StonesScript : public sw::Component {
public:
    sw::Ref<sw::Image> filler; // the controller's placement bar, taken at start

    static int stonesAmount; // shared by every receiver of the scene

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onCollisionEnter(const sw::Collision& collision) override;

private:
    static constexpr int stonesNeeded = 20;
    static constexpr float fillPerStone = 0.054f;
};

} // namespace sitework
