/*
 * Tips the free-mode dump truck's body and moves its gate. Each frame both joints and the
 * designer's min and max go to the mission truck's stepBodyAndGate, so a change to that method
 * alters this truck too. Validation reports a missing body or gate, and start shows the truck
 * panel.
 */
#include "freemode/TuckScriptFreeMode.h"

#include "freemode/GamePlayScriptFreeMode.h"
#include "machines/SliderJoint.h"
#include "missions/ground/TuckScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void TuckScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<TuckScriptFreeMode>("TuckScriptFreeMode")
        .field("truckBackSide", &TuckScriptFreeMode::truckBackSide)
        .field("TruckGate", &TuckScriptFreeMode::TruckGate)
        .field("min", &TuckScriptFreeMode::min)
        .field("max", &TuckScriptFreeMode::max)
        .field("rb", &TuckScriptFreeMode::rb)
        .validate([](const TuckScriptFreeMode& truck) {
            return unsetJointParts(
                {{"truckBackSide", &truck.truckBackSide}, {"TruckGate", &truck.TruckGate}});
        });
}

void TuckScriptFreeMode::start() {
    GamePlayScriptFreeMode::ShowControls(&GamePlayScriptFreeMode::TruckControls);
}

void TuckScriptFreeMode::update() {
    TuckScript::stepBodyAndGate(truckBackSide, TruckGate, min, max, world().time().deltaTime());
}

} // namespace sitework
