/*
 * Drives a dump truck and its parking. Each frame runs the parking step first, then the body and
 * gate step borrowed from TuckScript, so both trucks tip in the same way. When the base reports a
 * full bar, fullBar shuts down the zone, this component, the bar and the driving before it
 * completes the mission.
 */
#include "missions/ground/TuckScript1.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "missions/ground/TuckScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void TuckScript1::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<TuckScript1>("TuckScript1"))
        .field("truckBackSide", &TuckScript1::truckBackSide)
        .field("TruckGate", &TuckScript1::TruckGate)
        .field("min", &TuckScript1::min)
        .field("max", &TuckScript1::max)
        .validate([](const TuckScript1& truck) {
            return unsetJointParts(
                {{"truckBackSide", &truck.truckBackSide}, {"TruckGate", &truck.TruckGate}});
        });
}

void TuckScript1::start() {
    Mission::showControls(Mission::Controls::Truck);
    ParkZoneCarrier::start();
}

void TuckScript1::update() {
    parkBarStep();
    // The borrowed step is static and knows no truck, so the parts, the gate limits and the frame
    // time go in on each call.
    TuckScript::stepBodyAndGate(truckBackSide, TruckGate, min, max, world().time().deltaTime());
}

void TuckScript1::fullBar(sw::GameObject& zone) {
    lock();
    zoneOff(zone);
    disable();
    resetBar();
    stopDriving();
    complete();
}

} // namespace sitework
