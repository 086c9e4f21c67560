/*
 * Cuts pieces off rocks and runs the cutter's button. A touched piece sparks at once and is handed
 * to a routine that, after a wait, charges its rock through UpdateHealth and knocks it off in
 * dust. ActiveCutter switches the blade, trigger and sound together. StonesCount is static: start
 * zeroes it here, and StonesDestroy raises it as rocks fall.
 */
#include "missions/crane/RotateCutter.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "missions/crane/BrokenPiece.h"
#include "missions/crane/rotateCutterBlade.h"
#include "missions/crane/StonesDestroy.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/World.h"
#include "progress/SoundManager.h"

namespace sitework {

int RotateCutter::StonesCount = 0;

namespace {

void setPulse(const sw::Ref<sw::GameObject>& button, bool pulsing) {
    // A missing button, or one without an animator, is passed over.
    if (sw::Animator* pulse = button ? button->getComponent<sw::Animator>() : nullptr) {
        pulse->setEnabled(pulsing);
    }
}

} // namespace

void RotateCutter::registerType(sw::TypeRegistry& registry) {
    registry.add<RotateCutter>("RotateCutter")
        .field("speed", &RotateCutter::speed)
        .field("DestroyParti", &RotateCutter::DestroyParti)
        .field("ParticelEffect", &RotateCutter::ParticelEffect)
        .field("MetalicEffect", &RotateCutter::MetalicEffect)
        .field("mat", &RotateCutter::mat)
        .field("EffectTrans", &RotateCutter::EffectTrans)
        .field("size", &RotateCutter::size)
        .field("MaximumTime", &RotateCutter::MaximumTime)
        .field("CutterBlade", &RotateCutter::CutterBlade)
        .field("CutterTrigger", &RotateCutter::CutterTrigger)
        .field("CutterCollider", &RotateCutter::CutterCollider)
        .field("isActive", &RotateCutter::isActive)
        .op("ActiveCutter", &RotateCutter::ActiveCutter)
        .staticVar("StonesCount", &StonesCount);
}

void RotateCutter::start() {
    StonesCount = 0;
    // Starting from false makes the first button press switch the cutter on.
    isActive = false;
    MachinePanels::setShown(Mission::button(Mission::Button::Cutter), true);
}

void RotateCutter::onTriggerEnter(sw::Collider& other) {
    sw::GameObject& entering = other.gameObject();
    if (entering.compareTag("drop")) {
        touch(entering);
    }
    if (entering.compareTag("StoneArea")) {
        arrive(entering);
    }
}

void RotateCutter::touch(sw::GameObject& piece) {
    // Dropping the tag at the first touch stops a second trigger entry from cutting the same piece
    // again during the wait, which would charge the rock twice.
    piece.setTag("Untagged");
    // Without a spark position there are no sparks, but the piece still comes off.
    if (EffectTrans) {
        mat = BrokenPiece::effect(MetalicEffect, *EffectTrans, sparkSeconds);
    }
    startRoutine(DestroyAfterTime(&piece));
}

void RotateCutter::arrive(sw::GameObject& area) {
    // The area is switched off on arrival, so it prompts the player once.
    area.setActive(false);
    setPulse(Mission::button(Mission::Button::Cutter), true);
    MachinePanels::setShown(Mission::button(Mission::Button::CutterGlow), true);
}

sw::Routine RotateCutter::DestroyAfterTime(sw::Ref<sw::GameObject> piece) {
    co_await wt;
    // The piece may have been destroyed during the wait, so it is looked up again; if it is gone,
    // the rock loses nothing.
    sw::GameObject* cut = piece.get();
    if (!cut) {
        co_return;
    }
    BrokenPiece::release(*cut);
    const sw::Transform* parent = cut->transform().parent();
    // A rock that has collapsed meanwhile ignores the blow (see DemolitionTarget::takeHit).
    if (StonesDestroy* rock = parent ? parent->gameObject().getComponent<StonesDestroy>() : nullptr) {
        rock->UpdateHealth(transform().root().gameObject());
        // A piece whose parent is not a StonesDestroy leaves size as it was, so knockOff then gets
        // the last stored value.
        size = rock->size;
    }
    ParticelEffect = BrokenPiece::effect(DestroyParti, *cut, dustSeconds);
    BrokenPiece::knockOff(*cut, size, pieceSeconds);
}

void RotateCutter::ActiveCutter() {
    // Every press ends the pulse and glow that arrive started, whether it turns the cutter on or
    // off.
    setPulse(Mission::button(Mission::Button::Cutter), false);
    MachinePanels::setShown(Mission::button(Mission::Button::CutterGlow), false);
    isActive = !isActive;
    if (CutterBlade) {
        CutterBlade->setEnabled(isActive);
    }
    if (CutterTrigger) {
        CutterTrigger->setEnabled(isActive);
    }
    SoundManager* sound = SoundManager::Instance(world());
    // With no sound manager or no cutter source, the cutter still switches, silently.
    if (sw::AudioSource* cutter = sound ? sound->CutterSound.get() : nullptr) {
        if (isActive) {
            cutter->play();
        } else {
            cutter->stop();
        }
    }
}

} // namespace sitework
