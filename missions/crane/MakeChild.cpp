/*
 * Parents tagged stones to this object when they enter its trigger and clears that parent when
 * they leave.
 */
#include "missions/crane/MakeChild.h"

#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void MakeChild::registerType(sw::TypeRegistry& registry) {
    registry.add<MakeChild>("MakeChild");
}

void MakeChild::onTriggerEnter(sw::Collider& other) {
    if (other.gameObject().compareTag("stones")) {
        other.transform().setParent(&transform(), true);
    }
}

void MakeChild::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("stones")) {
        // The stone goes to the scene root, not back to a parent it had before.
        other.transform().setParent(nullptr, true);
    }
}

} // namespace sitework
