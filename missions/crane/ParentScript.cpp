/*
 * Writes one log line for each report; the child passed in is not looked at.
 */
#include "missions/crane/ParentScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ParentScript::registerType(sw::TypeRegistry& registry) {
    registry.add<ParentScript>("ParentScript");
}

void ParentScript::CollisionDetected(ChildScript&) {
    world().log().info("child collided");
}

} // namespace sitework
