/*
 * Combines the inherited parking rule with a gate driven by a slider. Each frame moves the park
 * bar and then the gate, while the inherited trigger steps watch the zone and call fullBar once
 * the bar is full. The gate step is static so that the free mode truck can use it without the
 * parking rule.
 */
#include "missions/ground/TransporterTuckScript.h"

#include "career/Mission.h"
#include "machines/SliderJoint.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void TransporterTuckScript::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<TransporterTuckScript>("TransporterTuckScript"))
        .field("TruckGate", &TransporterTuckScript::TruckGate)
        .field("min", &TransporterTuckScript::min)
        .field("max", &TransporterTuckScript::max)
        .validate([](const TransporterTuckScript& truck) {
            return unsetJointParts({{"TruckGate", &truck.TruckGate}});
        });
}

void TransporterTuckScript::stepGate(const sw::Ref<sw::GameObject>& gate, float min, float max,
                                     float deltaTime) {
    // The joint is built anew on each call because its limits come from the caller's fields.
    const SliderJoint gateJoint{
        .slider = 7, .deadZone = 0.4f, .rate = 50, .low = min, .high = max, .form = JointForm::LocalPitch};
    gateJoint.step(gate, deltaTime);
}

void TransporterTuckScript::update() {
    parkBarStep();
    stepGate(TruckGate, min, max, world().time().deltaTime());
}

// It stays enabled with a full bar: the mission's end is what keeps it from completing twice.
void TransporterTuckScript::fullBar(sw::GameObject& zone) {
    if (Mission::completed()) {
        return;
    }
    lock();
    zoneOff(zone);
    complete();
}

} // namespace sitework
