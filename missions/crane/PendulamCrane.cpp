/*
 * Moves three crane parts from three sliders every frame. update builds the joint settings afresh
 * and runs each through stepAndKeep, which mirrors the result into the component's fields. start
 * clears the static dead zone, which all cranes of this type share.
 */
#include "missions/crane/PendulamCrane.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderHandler.h"
#include "machines/SliderJoint.h"
#include "missions/crane/CraneArms.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

namespace {

// Runs one joint and keeps its result in `written` when the slider moved the part.
void stepAndKeep(const SliderJoint& joint, const sw::Ref<sw::GameObject>& part, float& written,
                 float deltaTime) {
    // The joint steps on every call; the test below decides only whether the result is stored.
    const float value = joint.step(part, deltaTime);
    const float v = SliderHandler::value(joint.slider);
    // Both comparisons are strict: with a dead zone of 0.1, a slider at exactly 0.1 or -0.1 leaves
    // the stored value alone, while with 0 any nonzero slider updates it.
    if (part && (v > joint.deadZone || v < -joint.deadZone)) {
        written = value;
    }
}

} // namespace

float PendulamCrane::sliderValue = 0.0f;

void PendulamCrane::registerType(sw::TypeRegistry& registry) {
    CraneArms::addParts(registry.add<PendulamCrane>("PendulamCrane"))
        .field("smoothVal", &PendulamCrane::smoothVal)
        .field("charAngle", &PendulamCrane::charAngle)
        .field("Arm1Val", &PendulamCrane::Arm1Val)
        .field("Arm2Val", &PendulamCrane::Arm2Val)
        .field("CraneHandVal", &PendulamCrane::CraneHandVal)
        .field("filler", &PendulamCrane::filler)
        .field("ispark", &PendulamCrane::ispark)
        .staticVar("sliderValue", &sliderValue)
        .validate([](const PendulamCrane& crane) {
            // CraneHand is left out of the check because update never moves it.
            return unsetJointParts(
                {{"CraneCenter", &crane.CraneCenter}, {"Arm1", &crane.Arm1}, {"Arm2", &crane.Arm2}});
        });
}

void PendulamCrane::start() {
    sliderValue = 0.0f;
    Mission::showControls(Mission::Controls::PendulumCrane);
    Mission::useBar(Mission::Bar::Park, filler);
}

void PendulamCrane::update() {
    const float dt = world().time().deltaTime();
    const SliderJoint slew{
        .slider = 12, .deadZone = 0, .rate = -15, .low = -90, .high = 90, .form = JointForm::LocalYaw};
    // The dead zone is read from the static on each frame, so a change to sliderValue takes effect
    // at the next update.
    const SliderJoint boom{.slider = 10, .deadZone = sliderValue, .rate = -10, .low = 30, .high = 60};
    const SliderJoint slide{.slider = 11,
                            .deadZone = 0.1f,
                            .rate = 0.1f,
                            .low = 0.03f,
                            .high = 0.2f,
                            .form = JointForm::HeightKeep};
    stepAndKeep(slew, CraneCenter, charAngle, dt);
    stepAndKeep(boom, Arm1, Arm1Val, dt);
    stepAndKeep(slide, Arm2, Arm2Val, dt);
}

} // namespace sitework
