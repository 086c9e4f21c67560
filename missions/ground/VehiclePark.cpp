/*
 * Fills a slot's bar while a vehicle tagged car1 or car2 stays in the trigger, and takes some back
 * when it leaves. A full bar retires the slot: car1 leads on to the second vehicle, through the
 * radar, the manager and the objective text, while car2 completes the mission at once.
 */
#include "missions/ground/VehiclePark.h"

#include "career/Mission.h"
#include "career/ObjectivePanelScript.h"
#include "career/RadarScript.h"
#include "machines/MachinePanels.h"
#include "missions/ground/VehicleManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

void VehiclePark::registerType(sw::TypeRegistry& registry) {
    registry.add<VehiclePark>("VehiclePark")
        .field("filler", &VehiclePark::filler)
        .field("complete1", &VehiclePark::complete1)
        .field("complete2", &VehiclePark::complete2)
        .field("SecondCar", &VehiclePark::SecondCar);
}

void VehiclePark::onTriggerStay(sw::Collider& other) {
    // The order of the tests matters: fill() changes the bar, so it must come last and run only
    // for a matching vehicle that is not yet loaded.
    if (other.gameObject().compareTag("car1") && !complete1 && fill()) {
        complete1 = true;
        loadFirst(other);
    }
    if (other.gameObject().compareTag("car2") && !complete2 && fill()) {
        complete2 = true;
        finishSlot(other.gameObject());
        Mission::complete(Mission::Completion::EveryCall);
    }
}

void VehiclePark::onTriggerExit(sw::Collider& other) {
    const sw::GameObject& leaving = other.gameObject();
    if ((leaving.compareTag("car1") || leaving.compareTag("car2")) && filler) {
        // One exit costs as much as 25 steps of filling: 0.1 against 0.004 each.
        filler->setFillAmount(filler->fillAmount() - lossPerLeave);
    }
}

// True when the bar has just become full.
bool VehiclePark::fill() {
    if (!filler) {
        return false;
    }
    filler->setFillAmount(filler->fillAmount() + fillPerStep);
    return filler->fillAmount() == 1.0f;
}

void VehiclePark::finishSlot(sw::GameObject& loaded) {
    // Without its tag the loaded vehicle no longer matches the tests in the trigger callbacks, so
    // it neither fills a bar nor drains one on leaving.
    loaded.setTag("Untagged");
    // No null check is needed, because both callers get here only after fill() returned true,
    // which requires a filler.
    filler->setFillAmount(0.0f);
    world().destroy(gameObject());
}

// The tagged collider sits two levels below the vehicle's root.
void VehiclePark::loadFirst(sw::Collider& other) {
    // The slot's destruction is requested first, yet the steps below still use its members, so
    // they rely on the object outliving this call.
    finishSlot(other.gameObject());
    if (RadarScript* radar = RadarScript::instance.get()) {
        radar->ChangeTrackedObjects();
    }
    MachinePanels::setShown(SecondCar, true);
    if (VehicleManagerScript* manager = VehicleManagerScript::instance.get()) {
        manager->ShowText();
    }
    const sw::Transform* parent = other.transform().parent();
    const sw::Transform* root = parent ? parent->parent() : nullptr;
    if (root) {
        sw::GameObject& vehicle = root->gameObject();
        if (auto* controller = vehicle.getComponent<sw::VehicleController>()) {
            // Switching off the controller ends the driving, and a kinematic body no longer
            // answers to forces, so the vehicle stays where it was parked.
            controller->setEnabled(false);
        }
        if (auto* body = vehicle.getComponent<sw::Rigidbody>()) {
            body->setIsKinematic(true);
        }
    } else {
        world().log().error(other.gameObject().path() + ": the loaded vehicle's collider is not two levels "
                                                        "below its root; the vehicle was not stopped");
    }
    if (ObjectivePanelScript* objective = ObjectivePanelScript::instance.get()) {
        objective->ShowObjectiveTextSecond(0);
    }
}

} // namespace sitework
