#pragma once

#include "platform/Component.h"
#include "platform/TypeRegistry.h"

namespace sitework {

// The site radio: it goes quiet while the player is away from the game and notes each time, from the
// application pause notification.
class DemoPauseProbe : public sw::Component {
public:
    int pauses = 0;
    int resumes = 0;
    bool paused = false;

    void onApplicationPause(bool pause) override;

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
