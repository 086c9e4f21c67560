#include "missions/crane/rotateCutterBlade.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void rotateCutterBlade::registerType(sw::TypeRegistry& registry) {
    registry.add<rotateCutterBlade>("rotateCutterBlade");
}

void rotateCutterBlade::update() {
    // Per frame, not per second: the blade turns faster at a higher frame rate.
    transform().rotate(sw::Vec3::right(), degreesPerFrame, sw::Space::Self);
}

} // namespace sitework
