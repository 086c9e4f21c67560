/*
 * Fills a shared progress bar once this bar has met a slot, then fixes it there. onTriggerStay
 * raises ispark, update does the filling while it is set, and a later contact with the bar full
 * calls place, which ends this component's work.
 */
#include "missions/crane/PlacedBar.h"

#include "career/Mission.h"
#include "missions/crane/PlacementCounter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/World.h"

namespace sitework {

void PlacedBar::start() {
    filler = PlacementCounter::show(rule_.total);
}

void PlacedBar::update() {
    if (ispark && filler) {
        // At 0.7 per second an empty bar needs about 1.43 seconds to fill.
        filler->setFillAmount(filler->fillAmount() + fillRate * world().time().deltaTime());
    }
}

void PlacedBar::onTriggerStay(sw::Collider& other) {
    sw::GameObject& slot = other.gameObject();
    if (!slot.compareTag("barPos")) {
        return;
    }
    ispark = true;
    // place uses filler without testing it, so it relies on this check.
    if (filler && filler->fillAmount() == 1.0f) {
        place(slot);
    }
}

void PlacedBar::place(sw::GameObject& slot) {
    Mission::count(rule_.count);
    // Parenting comes first because the position and pitch set next are local to the slot.
    transform().setParent(&slot.transform(), false);
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles({rule_.pitch, 0, 0});
    if (sw::Rigidbody* body = getComponent<sw::Rigidbody>()) {
        body->setUseGravity(false);
        body->setIsKinematic(false);
        // The hinge is removed before the body it is attached to.
        if (sw::HingeJoint* joint = getComponent<sw::HingeJoint>()) {
            world().destroy(*joint);
        }
        world().destroy(*body);
    }
    // The progress bar is shared, so it is emptied for the next bar.
    filler->setFillAmount(0.0f);
    ispark = false;
    if (Pickpoint) {
        world().destroy(*Pickpoint);
    }
    // The slot takes no second bar.
    if (sw::Transform* marker = slot.transform().child(0)) {
        if (rule_.markerObjectGoes) {
            world().destroy(marker->gameObject());
        } else if (sw::Renderer* look = marker->gameObject().getComponent<sw::Renderer>()) {
            world().destroy(*look);
        }
    }
    if (sw::BoxCollider* box = slot.getComponent<sw::BoxCollider>()) {
        world().destroy(*box);
    }
    world().destroy(*this);
    // Releases the claim made by SteelBarPickPoint, so another bar can be hooked.
    Mission::setHookBusy(false);
}

} // namespace sitework
