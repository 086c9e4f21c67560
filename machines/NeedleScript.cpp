/*
 * Toggles a drill between running and stopped. On start the flag is cleared and the career
 * controller's drill button is shown; each ActiveNeedle call then flips the flag and brings the
 * animator, trigger and sound in line with it. Any of these parts may be missing, and the others
 * still follow the flag.
 */
#include "machines/NeedleScript.h"

#include "career/GamePlayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/SoundManager.h"

void NeedleScript::registerType(sw::TypeRegistry& registry) {
    registry.add<NeedleScript>("NeedleScript")
        .field("needleAnim", &NeedleScript::needleAnim)
        .field("NeedleTrigger", &NeedleScript::NeedleTrigger)
        .field("isActive", &NeedleScript::isActive)
        .op("ActiveNeedle", &NeedleScript::ActiveNeedle);
}

void NeedleScript::start() {
    // Overrides a value loaded into the field, so the first toggle after this switches the drill
    // on.
    isActive = false;
    GamePlayScript* controller = GamePlayScript::instance.get();
    if (controller && controller->DrillBtn) {
        controller->DrillBtn->setActive(true);
    }
}

void NeedleScript::ActiveNeedle() {
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        // The button stops pulsing once it has been found.
        if (sw::Animator* pulse =
                controller->DrillBtn ? controller->DrillBtn->getComponent<sw::Animator>() : nullptr) {
            pulse->setEnabled(false);
        }
        if (controller->DrillGlow) {
            controller->DrillGlow->setActive(false);
        }
    }
    // Flipped before the parts are set, because they all take the new state.
    isActive = !isActive;
    if (needleAnim) {
        needleAnim->setEnabled(isActive);
    }
    if (NeedleTrigger) {
        NeedleTrigger->setEnabled(isActive);
    }
    SoundManager* sound = SoundManager::Instance(world());
    if (sw::AudioSource* drill = sound ? sound->DrillSound.get() : nullptr) {
        if (isActive) {
            drill->play();
        } else {
            drill->stop();
        }
    }
}
