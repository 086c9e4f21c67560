/*
 * Enables the cutter button's animator and shows its glow when an object tagged Player enters the
 * trigger, then removes itself. The button and the glow are checked separately, so one works
 * without the other.
 */
#include "missions/ground/CheckPlayer.h"

#include "career/GamePlayScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

void CheckPlayer::registerType(sw::TypeRegistry& registry) {
    registry.add<CheckPlayer>("CheckPlayer");
}

void CheckPlayer::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        if (sw::Animator* pulse =
                controller->CutterBtn ? controller->CutterBtn->getComponent<sw::Animator>() : nullptr) {
            pulse->setEnabled(true);
        }
        if (controller->CutterGlow) {
            controller->CutterGlow->setActive(true);
        }
    }
    // Outside the controller check, so the marker is used up by the first Player contact even when
    // no controller exists.
    world().destroy(gameObject());
}
