/*
 * Waits for an object tagged Player to enter its trigger, then starts the cutter button's
 * animator, shows the button's glow and destroys itself, so the marker is used up by one visit.
 */
#include "missions/ground/CheckPlayer.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void CheckPlayer::registerType(sw::TypeRegistry& registry) {
    registry.add<CheckPlayer>("CheckPlayer");
}

void CheckPlayer::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    // A missing button or animator skips just the pulse; the marker is still used up.
    if (const sw::Ref<sw::GameObject> cutter = Mission::button(Mission::Button::Cutter)) {
        if (sw::Animator* pulse = cutter->getComponent<sw::Animator>()) {
            pulse->setEnabled(true);
        }
    }
    MachinePanels::setShown(Mission::button(Mission::Button::CutterGlow), true);
    world().destroy(gameObject());
}

} // namespace sitework
