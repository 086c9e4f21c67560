/*
 * Runs the parking rule on one piece of shared state, the bar's fill. Trigger steps set or clear
 * ispark, the derived class's per-frame call to parkBarStep moves the bar up or down by it, and a
 * stay step that finds the bar full hands the zone to fullBar. The small steps at the end are what
 * derived classes build that action from.
 */
#include "missions/ground/ParkZoneCarrier.h"

#include "career/Mission.h"
#include "career/RadarScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

void ParkZoneCarrier::start() {
    Mission::useBar(Mission::Bar::Park, filler);
}

void ParkZoneCarrier::onTriggerStay(sw::Collider& other) {
    parkStay(other);
}

void ParkZoneCarrier::onTriggerExit(sw::Collider& other) {
    parkLeave(other);
}

bool ParkZoneCarrier::isZone(const sw::GameObject& object) const {
    return object.compareTag("park") || (rule_.meetPoint && object.compareTag("meetPoint"));
}

void ParkZoneCarrier::parkBarStep() {
    sw::Image* bar = filler.get();
    if (!bar) {
        return;
    }
    // Frame time makes the rate independent of frame rate: at 0.1 a frame of 0.02 s moves the bar
    // by 0.002, so an empty bar needs about 10 s.
    const float d = rule_.fillRate * world().time().deltaTime();
    bar->setFillAmount(bar->fillAmount() + (ispark ? d : -d));
}

void ParkZoneCarrier::parkStay(sw::Collider& other) {
    sw::GameObject& zone = other.gameObject();
    if (!isZone(zone)) {
        return;
    }
    if (rule_.marksZone) {
        ispark = true;
    }
    const sw::Image* bar = filler.get();
    // Nothing here remembers that the bar was already full, so fullBar runs again on each later
    // stay step that still finds it so. An action meant to happen once must end that condition or
    // guard itself.
    if (bar && bar->fillAmount() == 1.0f) {
        fullBar(zone);
    }
}

void ParkZoneCarrier::parkLeave(sw::Collider& other) {
    if (isZone(other.gameObject())) {
        // If a second zone is still in the trigger, its next stay step sets the flag again.
        ispark = false;
    }
}

void ParkZoneCarrier::lock() {
    if (sw::Rigidbody* body = getComponent<sw::Rigidbody>()) {
        body->setIsKinematic(true);
    }
}

void ParkZoneCarrier::zoneOff(sw::GameObject& zone) {
    zone.setActive(false);
}

void ParkZoneCarrier::disable() {
    setEnabled(false);
}

void ParkZoneCarrier::resetBar() {
    if (sw::Image* bar = filler.get()) {
        bar->setFillAmount(0.0f);
    }
}

void ParkZoneCarrier::snap(const sw::GameObject& zone) {
    transform().setPosition(zone.transform().position());
    transform().setRotation(zone.transform().rotation());
}

void ParkZoneCarrier::stopDriving() {
    if (sw::VehicleController* vehicle = getComponent<sw::VehicleController>()) {
        vehicle->setEnabled(false);
    }
}

void ParkZoneCarrier::retrack() {
    if (RadarScript* radar = RadarScript::instance.get()) {
        radar->ChangeTrackedObjects();
    }
}

void ParkZoneCarrier::complete() {
    Mission::complete(Mission::Completion::EveryCall);
}

} // namespace sitework
