/*
 * Registers the component under its name, with no fields or ops.
 */
#include "career/GroundScript.h"

#include "platform/TypeRegistry.h"

void GroundScript::registerType(sw::TypeRegistry& registry) {
    registry.add<GroundScript>("GroundScript");
}
