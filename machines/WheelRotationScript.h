#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// A wheel of a display machine that keeps turning, a fixed step every frame.
class WheelRotationScript : public sw::Component {
public:
    static constexpr float degreesPerFrame = 10.0f;

    static void registerType(sw::TypeRegistry& registry);

    void update() override;
};

} // namespace sitework
