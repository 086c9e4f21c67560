/*
 * Fails the career mission when a collider tagged Player enters this trigger. The static
 * isgameover flag is tested first and set at once, so a second collider of the same machine, or a
 * mission already over, changes nothing.
 */
#include "career/waterScript.h"

#include "career/GamePlayScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void waterScript::registerType(sw::TypeRegistry& registry) {
    registry.add<waterScript>("waterScript");
}

void waterScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Player") || GamePlayScript::isgameover) {
        return;
    }
    GamePlayScript::isgameover = true;
    if (auto* volume = getComponent<sw::BoxCollider>()) {
        volume->setEnabled(false);
    }
    // The flag is already set here, so the mission counts as over even when no controller exists
    // to report it to.
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->FailMission(GamePlayScript::FailCause::Water);
    }
    world().log().info("Game Failed");
}

} // namespace sitework
