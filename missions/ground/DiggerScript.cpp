/*
 * Drives the excavator on two tracks. Each frame advances the park bar and then moves boom and
 * bucket from their sliders, while trigger events go on to the base class's parking code. A full
 * bar only fixes the machine in its zone; the mission is completed from the diggerComplete
 * trigger.
 */
#include "missions/ground/DiggerScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<DiggerScript> DiggerScript::instance;

void DiggerScript::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<DiggerScript>("DiggerScript"))
        .staticVar("instance", &instance)
        .field("truckBackSide", &DiggerScript::truckBackSide)
        .field("TruckGate", &DiggerScript::TruckGate)
        .field("isdiggerComplete", &DiggerScript::isdiggerComplete)
        .field("min", &DiggerScript::min)
        .field("max", &DiggerScript::max)
        .field("sandParticles", &DiggerScript::sandParticles)
        .validate([](const DiggerScript& digger) {
            return unsetJointParts(
                {{"truckBackSide", &digger.truckBackSide}, {"TruckGate", &digger.TruckGate}});
        });
}

void DiggerScript::stepBucket(const sw::Ref<sw::GameObject>& bucket, float min, float max, float deltaTime) {
    // The limits come from the caller because they are data of each machine, while slider, rate
    // and form are the same for all callers.
    const SliderJoint bucketJoint{
        .slider = 9, .deadZone = 0, .rate = -50, .low = min, .high = max, .form = JointForm::LocalPitch};
    bucketJoint.step(bucket, deltaTime);
}

void DiggerScript::start() {
    instance = this;
    Mission::showControls(Mission::Controls::Digger);
    ParkZoneCarrier::start();
}

void DiggerScript::update() {
    parkBarStep();
    // Unlike the bucket's, the boom's limits are fixed here, from -60 to -12.
    const SliderJoint boom{
        .slider = 8, .deadZone = 0, .rate = -50, .low = -60, .high = -12, .form = JointForm::WorldPitch};
    const float deltaTime = world().time().deltaTime();
    boom.step(truckBackSide, deltaTime);
    stepBucket(TruckGate, min, max, deltaTime);
}

// The finishing spot needs no bar: the first physics step there completes the mission.
void DiggerScript::onTriggerStay(sw::Collider& other) {
    // The stay event repeats every physics step, so the flag keeps complete() from being called
    // again.
    if (other.gameObject().compareTag("diggerComplete") && !isdiggerComplete) {
        complete();
        isdiggerComplete = true;
    }
    // Called whatever the tag, so the finishing spot is passed to the parking code too.
    parkStay(other);
}

void DiggerScript::onTriggerExit(sw::Collider& other) {
    world().log().info("Digger left " + other.gameObject().name());
    parkLeave(other);
}

// The excavator stays on its spot and keeps working; the finishing spot completes the mission.
void DiggerScript::fullBar(sw::GameObject& zone) {
    // Neither complete() nor disable() is called here, unlike in CarScript::fullBar.
    snap(zone);
    lock();
    zoneOff(zone);
}

} // namespace sitework
