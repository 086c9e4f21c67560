/*
 * Turns the object it sits on ten degrees about the right axis on each update, counted in frames.
 */
#include "machines/WheelRotationScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void WheelRotationScript::registerType(sw::TypeRegistry& registry) {
    registry.add<WheelRotationScript>("WheelRotationScript");
}

void WheelRotationScript::update() {
    transform().rotate(sw::Vec3::right(), degreesPerFrame);
}

} // namespace sitework
