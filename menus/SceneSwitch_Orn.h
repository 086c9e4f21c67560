#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The splash: switches to the main menu after `time` seconds.
class SceneSwitch_Orn : public sw::Component {
public:
    int time = 0;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void Switch();
};

} // namespace sitework
