/*
 * Registers a component that has no fields, operations or behaviour of its own.
 */
#include "career/GroundScript.h"

#include "platform/TypeRegistry.h"

namespace sitework {

void GroundScript::registerType(sw::TypeRegistry& registry) {
    registry.add<GroundScript>("GroundScript");
}

} // namespace sitework
