/*
 * Turns four sliders into the motion of the crane's centre, two arms and hand. Each update steps
 * the park bar, then hands the parts and limits to stepArms, which is static and keeps nothing
 * between calls, so another crane can use it with its own parts.
 */
#include "missions/crane/ProCraneScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "missions/crane/CraneArms.h"
#include "platform/World.h"

namespace sitework {

float ProCraneScript::sliderValue = 0.0f;

void ProCraneScript::registerType(sw::TypeRegistry& registry) {
    CraneArms::addParts(addParkFields(registry.add<ProCraneScript>("ProCraneScript")))
        .field("smoothVal", &ProCraneScript::smoothVal)
        .staticVar("sliderValue", &sliderValue)
        .validate([](const ProCraneScript& crane) {
            return CraneArms::unsetParts(crane.CraneCenter, crane.Arm1, crane.Arm2, crane.CraneHand);
        });
}

void ProCraneScript::stepArms(const sw::Ref<sw::GameObject>& CraneCenter, const sw::Ref<sw::GameObject>& Arm1,
                              const sw::Ref<sw::GameObject>& Arm2, const sw::Ref<sw::GameObject>& CraneHand,
                              float arm1Low, float deadZone, float handSpeed, float deltaTime) {
    // The centre's dead zone is fixed at 0; deadZone reaches only the arms and the hand. handSpeed
    // is negated to match the sign of the other rates, so a smoothVal of 10 gives -10, and 0 gives
    // the hand no rate at all.
    const CraneArms arms{
        .centre =
            {.slider = 6, .deadZone = 0, .rate = -10, .low = -90, .high = 90, .form = JointForm::LocalYaw},
        .arm1 = {.slider = 3, .deadZone = deadZone, .rate = -10, .low = arm1Low, .high = 0},
        .arm2 = {.slider = 4, .deadZone = deadZone, .rate = -10, .low = -60, .high = 20},
        .hand = {.slider = 5, .deadZone = deadZone, .rate = -handSpeed, .low = -40, .high = 70},
    };
    arms.step(CraneCenter, Arm1, Arm2, CraneHand, deltaTime);
}

void ProCraneScript::start() {
    sliderValue = 0.0f;
    Mission::showControls(Mission::Controls::Crane);
    // Naming the class calls its start directly, passing over any that CareerCrane defines.
    ParkZoneCarrier::start();
}

void ProCraneScript::update() {
    parkBarStep();
    stepArms(CraneCenter, Arm1, Arm2, CraneHand, -55, sliderValue, smoothVal, world().time().deltaTime());
}

} // namespace sitework
