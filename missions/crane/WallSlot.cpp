/*
 * Raises a wall piece while the crane's hand stays in the trigger, then closes the slot through
 * finish, which counts it and leaves the piece standing on its own.
 */
#include "missions/crane/WallSlot.h"

#include "career/Mission.h"
#include "missions/crane/PlacementCounter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/World.h"

namespace sitework {

void WallSlot::start() {
    filler = PlacementCounter::show(rule_.total);
}

std::vector<std::string> WallSlot::check() const {
    if (!child) {
        return {"\"child\" is not set; the slot has no wall piece to raise"};
    }
    return {};
}

void WallSlot::onTriggerStay(sw::Collider& other) {
    sw::GameObject& hand = other.gameObject();
    sw::GameObject* piece = child.get();
    if (!hand.compareTag("bucket") || !piece) {
        return;
    }
    sw::Transform& rising = piece->transform();
    if (rising.localPosition().y <= 0.0f) {
        sw::Vec3 at = rising.localPosition();
        // With a frame time of 0.02 each step adds 0.014, so a piece starting at -1.5 needs about
        // 100 steps to reach -0.1.
        at.y += riseRate * world().time().deltaTime();
        rising.setLocalPosition(at);
    }
    if (rising.localPosition().y >= inPlace) {
        finish(hand);
    }
}

void WallSlot::finish(sw::GameObject& hand) {
    if (sw::BoxCollider* box = getComponent<sw::BoxCollider>()) {
        box->setEnabled(false);
    }
    Mission::count(rule_.count);
    if (sw::Transform* marker = transform().child(0)) {
        world().destroy(marker->gameObject());
    }
    // Detached before the slot is switched off below, so a piece parented to the slot does not
    // vanish with it.
    child->transform().setParent(nullptr, true);
    if (sw::Transform* handLook = hand.transform().child(0)) {
        handLook->gameObject().setActive(false);
    }
    gameObject().setActive(false);
}

} // namespace sitework
