/*
 * Tells the mission controller, through PlantsFun, that a collider tagged "bucket" has reached
 * this object, then destroys the object; it is destroyed even when there is no controller to tell.
 */
#include "missions/ground/PlantsScript.h"

#include "career/GamePlayScript.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

void PlantsScript::registerType(sw::TypeRegistry& registry) {
    registry.add<PlantsScript>("PlantsScript").field("sandParticles", &PlantsScript::sandParticles);
}

void PlantsScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("bucket")) {
        return;
    }
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->PlantsFun();
    }
    world().destroy(gameObject());
}
