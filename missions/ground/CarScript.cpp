/*
 * Decides what happens when the car's park bar fills. update advances the bar through the base
 * class, and fullBar then either prepares a second leg to the final zone or completes the mission,
 * depending on the zone's tag.
 */
#include "missions/ground/CarScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void CarScript::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<CarScript>("CarScript"))
        .field("WorkerData", &CarScript::WorkerData)
        .field("FinalPosition", &CarScript::FinalPosition);
}

void CarScript::start() {
    Mission::hideControls();
    ParkZoneCarrier::start();
}

void CarScript::update() {
    parkBarStep();
}

void CarScript::fullBar(sw::GameObject& zone) {
    const bool meetPoint = zone.compareTag("meetPoint");
    lock();
    zoneOff(zone);
    if (meetPoint) {
        // The meet point is a stop on the way, so this branch leaves out disable().
        ispark = false;
    } else {
        disable();
    }
    resetBar();
    MachinePanels::setShown(WorkerData, true);
    if (!meetPoint) {
        complete();
        return;
    }
    Mission::hideCarControls();
    retrack();
    MachinePanels::setShown(FinalPosition, true);
}

} // namespace sitework
