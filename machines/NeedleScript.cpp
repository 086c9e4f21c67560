/*
 * Toggles a drill: ActiveNeedle() flips isActive, then brings the needle's animator, its trigger
 * collider and the drill sound into line with it. The button and its glow are looked up through
 * Mission, and the sound through SoundManager.
 */
#include "machines/NeedleScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/audio/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/SoundManager.h"

namespace sitework {

void NeedleScript::registerType(sw::TypeRegistry& registry) {
    registry.add<NeedleScript>("NeedleScript")
        .field("needleAnim", &NeedleScript::needleAnim)
        .field("NeedleTrigger", &NeedleScript::NeedleTrigger)
        .field("isActive", &NeedleScript::isActive)
        .op("ActiveNeedle", &NeedleScript::ActiveNeedle);
}

void NeedleScript::start() {
    // Only the flag is reset. The animator and the trigger keep the state they have until the
    // first ActiveNeedle().
    isActive = false;
    MachinePanels::setShown(Mission::button(Mission::Button::Drill), true);
}

void NeedleScript::ActiveNeedle() {
    // The button stops pulsing once it has been found.
    if (const sw::Ref<sw::GameObject> drill = Mission::button(Mission::Button::Drill)) {
        if (sw::Animator* pulse = drill->getComponent<sw::Animator>()) {
            pulse->setEnabled(false);
        }
    }
    MachinePanels::setShown(Mission::button(Mission::Button::DrillGlow), false);
    // The flip must come before the uses below, which all act on the new state: the first call
    // after start() makes it true, so the needle and sound start.
    isActive = !isActive;
    if (needleAnim) {
        needleAnim->setEnabled(isActive);
    }
    if (NeedleTrigger) {
        NeedleTrigger->setEnabled(isActive);
    }
    SoundManager* sound = SoundManager::Instance(world());
    // A missing sound manager and an unset DrillSound both end as null here, so the needle still
    // toggles, silently.
    if (sw::AudioSource* drill = sound ? sound->DrillSound.get() : nullptr) {
        if (isActive) {
            drill->play();
        } else {
            drill->stop();
        }
    }
}

} // namespace sitework
