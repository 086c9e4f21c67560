/*
 * Steps the gate each frame through the career truck's static helper, so both modes share one
 * slider, dead zone and rate. The limits come from this component's own min and max, and there is
 * no parking or mission state.
 */
#include "missions/ground/TransporterTuckScriptFreeMode.h"

#include "machines/SliderJoint.h"
#include "missions/ground/TransporterTuckScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void TransporterTuckScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<TransporterTuckScriptFreeMode>("TransporterTuckScriptFreeMode")
        .field("TruckGate", &TransporterTuckScriptFreeMode::TruckGate)
        .field("min", &TransporterTuckScriptFreeMode::min)
        .field("max", &TransporterTuckScriptFreeMode::max)
        .validate([](const TransporterTuckScriptFreeMode& truck) {
            return unsetJointParts({{"TruckGate", &truck.TruckGate}});
        });
}

void TransporterTuckScriptFreeMode::update() {
    TransporterTuckScript::stepGate(TruckGate, min, max, world().time().deltaTime());
}

} // namespace sitework
