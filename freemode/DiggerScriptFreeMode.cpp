/*
 * Turns the free-mode excavator's boom and bucket each frame. The boom is a SliderJoint described
 * here with fixed limits, while the bucket goes through the mission digger's stepBucket with the
 * limits set in the designer. Starting also publishes the component as instance and shows the
 * digger panel.
 */
#include "freemode/DiggerScriptFreeMode.h"

#include "freemode/GamePlayScriptFreeMode.h"
#include "machines/SliderJoint.h"
#include "missions/ground/DiggerScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<DiggerScriptFreeMode> DiggerScriptFreeMode::instance;

void DiggerScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<DiggerScriptFreeMode>("DiggerScriptFreeMode")
        .staticVar("instance", &instance)
        .field("truckBackSide", &DiggerScriptFreeMode::truckBackSide)
        .field("TruckGate", &DiggerScriptFreeMode::TruckGate)
        .field("min", &DiggerScriptFreeMode::min)
        .field("max", &DiggerScriptFreeMode::max)
        .field("sandParticles", &DiggerScriptFreeMode::sandParticles)
        .validate([](const DiggerScriptFreeMode& digger) {
            return unsetJointParts(
                {{"truckBackSide", &digger.truckBackSide}, {"TruckGate", &digger.TruckGate}});
        });
}

void DiggerScriptFreeMode::start() {
    // With several diggers, the one started last is the one that instance names.
    instance = this;
    GamePlayScriptFreeMode::ShowControls(&GamePlayScriptFreeMode::DiggerControls);
}

// In free mode the boom turns in its own frame and keeps its yaw and roll.
void DiggerScriptFreeMode::update() {
    // The boom's range is fixed at -45 to -12, unlike the bucket's min and max; changing those
    // fields leaves the boom as it is.
    const SliderJoint boom{
        .slider = 8, .deadZone = 0, .rate = -50, .low = -45, .high = -12, .form = JointForm::LocalPitchKeep};
    const float deltaTime = world().time().deltaTime();
    boom.step(truckBackSide, deltaTime);
    DiggerScript::stepBucket(TruckGate, min, max, deltaTime);
}

} // namespace sitework
