/*
 * Drives the tipping body and the gate from two sliders and applies the inherited parking rule.
 * Each frame moves the park bar first and then the joints. A full bar either ends the mission or
 * hands over to the next stage, depending on whether SecondObj is set.
 */
#include "missions/ground/TuckScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void TuckScript::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<TuckScript>("TuckScript"))
        .field("truckBackSide", &TuckScript::truckBackSide)
        .field("TruckGate", &TuckScript::TruckGate)
        .field("SecondObj", &TuckScript::SecondObj)
        .field("min", &TuckScript::min)
        .field("max", &TuckScript::max)
        .op("ActiveNext", &TuckScript::ActiveNext)
        .validate([](const TuckScript& truck) {
            return unsetJointParts(
                {{"truckBackSide", &truck.truckBackSide}, {"TruckGate", &truck.TruckGate}});
        });
}

void TuckScript::stepBodyAndGate(const sw::Ref<sw::GameObject>& body, const sw::Ref<sw::GameObject>& gate,
                                 float min, float max, float deltaTime) {
    // The body's limits are fixed at -35 and 0, while the gate's come from the caller.
    const SliderJoint bodyJoint{
        .slider = 1, .deadZone = 0.4f, .rate = -50, .low = -35, .high = 0, .form = JointForm::WorldPitch};
    const SliderJoint gateJoint{
        .slider = 2, .deadZone = 0.4f, .rate = 50, .low = min, .high = max, .form = JointForm::LocalPitch};
    bodyJoint.step(body, deltaTime);
    gateJoint.step(gate, deltaTime);
}

void TuckScript::start() {
    // These replace whatever the registered fields held, so the gate's range is -90 to 0 once the
    // truck has started.
    min = -90.0f;
    max = 0.0f;
    Mission::showControls(Mission::Controls::Truck);
    // The override hides the base start, which must be called here or the mission's park bar is
    // never taken.
    ParkZoneCarrier::start();
}

void TuckScript::update() {
    parkBarStep();
    stepBodyAndGate(truckBackSide, TruckGate, min, max, world().time().deltaTime());
}

void TuckScript::ActiveNext() {
    MachinePanels::setShown(SecondObj, true);
}

void TuckScript::fullBar(sw::GameObject& zone) {
    // With no next object this is the last stage, so the mission completes here.
    if (!SecondObj) {
        world().log().info("Here");
        lock();
        zoneOff(zone);
        disable();
        resetBar();
        complete();
        return;
    }
    lock();
    zoneOff(zone);
    // Disabling the carrier and emptying the bar end the full-bar condition, so later stay steps
    // do not repeat the handover.
    disable();
    resetBar();
    // The body is already kinematic when the truck is moved onto the zone.
    snap(zone);
    stopDriving();
    retrack();
    ActiveNext();
}

} // namespace sitework
