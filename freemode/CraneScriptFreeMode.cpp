/*
 * Moves the free-mode crane by handing its four joints each frame to the Pro crane's stepArms,
 * with -50 as the fixed stop. Validation likewise goes through the shared crane helpers.
 */
#include "freemode/CraneScriptFreeMode.h"

#include "freemode/GamePlayScriptFreeMode.h"
#include "missions/crane/CraneArms.h"
#include "missions/crane/ProCraneScript.h"
#include "platform/World.h"

namespace sitework {

float CraneScriptFreeMode::sliderValue = 0.0f;

void CraneScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    CraneArms::addParts(registry.add<CraneScriptFreeMode>("CraneScriptFreeMode"))
        .field("smoothVal", &CraneScriptFreeMode::smoothVal)
        .staticVar("sliderValue", &sliderValue)
        .validate([](const CraneScriptFreeMode& crane) {
            return CraneArms::unsetParts(crane.CraneCenter, crane.Arm1, crane.Arm2, crane.CraneHand);
        });
}

void CraneScriptFreeMode::start() {
    // Static, so the value is shared by cranes and outlives each of them; without this reset a new
    // crane would begin with whatever was left there.
    sliderValue = 0.0f;
    GamePlayScriptFreeMode::ShowControls(&GamePlayScriptFreeMode::CraneControls);
}

void CraneScriptFreeMode::update() {
    ProCraneScript::stepArms(CraneCenter, Arm1, Arm2, CraneHand, -50, sliderValue, smoothVal,
                             world().time().deltaTime());
}

} // namespace sitework
