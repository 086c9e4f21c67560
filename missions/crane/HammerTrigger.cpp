/*
 * Turns the hammer head's contact with a temple piece into a hit and a flying fragment. The strike
 * window comes from HammerAnim, the damage goes to the piece's parent temple, and BrokenPiece
 * handles the debris.
 */
#include "missions/crane/HammerTrigger.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "missions/crane/BrokenPiece.h"
#include "missions/crane/DestroyTemple.h"
#include "missions/crane/HammerAnim.h"
#include "platform/physics/Collider.h"
#include "platform/World.h"

namespace sitework {

void HammerTrigger::registerType(sw::TypeRegistry& registry) {
    registry.add<HammerTrigger>("HammerTrigger")
        .field("DestroyParti", &HammerTrigger::DestroyParti)
        .field("ParticelEffect", &HammerTrigger::ParticelEffect)
        .field("size", &HammerTrigger::size);
}

void HammerTrigger::start() {
    MachinePanels::setShown(Mission::button(Mission::Button::Hammer), true);
}

void HammerTrigger::onTriggerEnter(sw::Collider& other) {
    sw::GameObject& piece = other.gameObject();
    if (!piece.compareTag("drop") || !HammerAnim::IsHit) {
        return;
    }
    // Untagged before the hit is passed on, so one piece costs one hit point.
    piece.setTag("Untagged");
    BrokenPiece::release(piece);
    // Read after release, so the hit counts only if the piece is still under its temple then.
    const sw::Transform* parent = piece.transform().parent();
    DestroyTemple* temple = parent ? parent->gameObject().getComponent<DestroyTemple>() : nullptr;
    if (temple) {
        temple->UpdateHealth(transform().root().gameObject());
        // A piece with no temple above it flies at the size used last.
        size = temple->size;
    }
    ParticelEffect = BrokenPiece::effect(DestroyParti, piece, dustSeconds);
    BrokenPiece::knockOff(piece, size, pieceSeconds);
}

} // namespace sitework
