/*
 * Shifts its object along the world axes at each update, scaled by the frame's time: velocity 2
 * over 0.5 s moves it by 1.
 */
#include "app/demo/DemoMover.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void DemoMover::registerType(sw::TypeRegistry& registry) {
    registry.add<DemoMover>("DemoMover").field("velocity", &DemoMover::velocity);
}

void DemoMover::update() {
    transform().translate(velocity * world().time().deltaTime(), sw::Space::World);
}

} // namespace sitework
