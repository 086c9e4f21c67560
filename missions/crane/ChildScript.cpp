/*
 * Forwards the start of each collision, passing itself along as the reporting child; with no
 * parent script set, the collision is dropped.
 */
#include "missions/crane/ChildScript.h"

#include "missions/crane/ParentScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ChildScript::registerType(sw::TypeRegistry& registry) {
    registry.add<ChildScript>("ChildScript").field("parentScript", &ChildScript::parentScript);
}

void ChildScript::onCollisionEnter(const sw::Collision&) {
    if (parentScript) {
        parentScript->CollisionDetected(*this);
    }
}

} // namespace sitework
