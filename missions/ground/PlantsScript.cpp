/*
 * Counts a plant for the mission when the bucket touches it, then removes it.
 */
#include "missions/ground/PlantsScript.h"

#include "career/Mission.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void PlantsScript::registerType(sw::TypeRegistry& registry) {
    registry.add<PlantsScript>("PlantsScript").field("sandParticles", &PlantsScript::sandParticles);
}

void PlantsScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("bucket")) {
        return;
    }
    Mission::count(Mission::Counter::Plants);
    // The whole object is destroyed, not just this component, so the plant itself disappears.
    world().destroy(gameObject());
}

} // namespace sitework
