/*
 * Carries the hit points and the collapse that breakable targets share. A tool's blow enters at
 * UpdateHealth, takeHit lowers Health, and below the limit the derived class's Demolish runs,
 * which can use collapse to drop the pieces.
 */
#include "missions/crane/DemolitionTarget.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "missions/crane/BrokenPiece.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/World.h"

namespace sitework {

std::vector<std::string> DemolitionTarget::check() const {
    // Looks at direct children; one tagged piece is enough.
    for (const sw::Transform* piece : transform().children()) {
        if (piece->gameObject().compareTag("drop")) {
            return {};
        }
    }
    return {"no child is tagged \"drop\"; no tool can break a piece of it"};
}

void DemolitionTarget::UpdateHealth(sw::GameObject& Other) {
    if (takeHit()) {
        Demolish(Other);
    }
}

bool DemolitionTarget::takeHit() {
    if (Broken) {
        return false;
    }
    playSound();
    --Health;
    // The limit itself still stands: with Health 3 and MinHealth 0, three blows leave 0 and the
    // fourth, at -1, collapses it.
    return Health < MinHealth;
}

void DemolitionTarget::playSound() {
    if (Demolishsound) {
        Demolishsound->play();
    }
}

void DemolitionTarget::collapse(const Fall& fall) {
    if (fall.effect) {
        MachinePanels::setShown(DestroyParti, true);
    }
    playSound();
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        sw::GameObject& piece = transform().child(i)->gameObject();
        // Tools look for the "drop" tag, so a falling piece can't be hit again.
        piece.setTag("Untagged");
        BrokenPiece::release(piece);
        if (sw::Transform* look = fall.dust ? piece.transform().child(0) : nullptr) {
            if (sw::ParticleSystem* particles = look->gameObject().getComponent<sw::ParticleSystem>()) {
                particles->play();
            }
        }
        // The delay is drawn per piece, so they vanish at different moments.
        world().destroy(piece, world().random().range(fall.minDelay, fall.maxDelay));
    }
    // takeHit relies on this flag; a Demolish that skips collapse would leave later blows
    // counting.
    Broken = true;
}

void DemolitionTarget::disableFirstCollider() {
    if (sw::Collider* first = getComponent<sw::Collider>()) {
        first->setEnabled(false);
    }
}

void DemolitionTarget::completeMission() {
    Mission::complete(Mission::Completion::Once);
}

} // namespace sitework
