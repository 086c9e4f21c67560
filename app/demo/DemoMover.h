#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace sitework {

// A crate on a conveyor: moves by `velocity` metres per second of game time.
class DemoMover : public sw::Component {
public:
    sw::Vec3 velocity;

    void update() override;

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
