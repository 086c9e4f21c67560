/*
 * Poses three piston animations from sliders 3, 4 and 5. Each frame a joint works out the new
 * position from its stored value, and scrub() shows it. The joints are local constants, so what
 * lasts between frames is in H1Val, H2Val and H3Val.
 */
#include "missions/crane/CraneHydrolicScript.h"

#include "machines/SliderJoint.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

float CraneHydrolicScript::sliderValue = 0.0f;

void CraneHydrolicScript::registerType(sw::TypeRegistry& registry) {
    registry.add<CraneHydrolicScript>("CraneHydrolicScript")
        .field("H1Anim", &CraneHydrolicScript::H1Anim)
        .field("H2Anim", &CraneHydrolicScript::H2Anim)
        .field("H3Anim", &CraneHydrolicScript::H3Anim)
        .field("H1Val", &CraneHydrolicScript::H1Val)
        .field("H2Val", &CraneHydrolicScript::H2Val)
        .field("H3Val", &CraneHydrolicScript::H3Val)
        .staticVar("sliderValue", &sliderValue);
}

void CraneHydrolicScript::scrub(const sw::Ref<sw::Animator>& animator, float normalizedTime) {
    if (sw::Animator* played = animator.get()) {
        // Restarts the state already current on layer 0 at the given point, so 0.25 shows the clip
        // a quarter of the way through.
        played->play(played->state(0), 0, normalizedTime);
    }
}

void CraneHydrolicScript::start() {
    // Positions set in the content are discarded; the pistons begin at the start of their clips.
    H1Val = H2Val = H3Val = 0.0f;
    // Static, so a crane that starts later resets it for the others too.
    sliderValue = 0.0f;
}

void CraneHydrolicScript::update() {
    const float dt = world().time().deltaTime();
    constexpr auto time = JointForm::NormalizedTime;
    const SliderJoint piston1{.slider = 3, .rate = 0.2f, .low = 0, .high = 1, .form = time};
    const SliderJoint piston2{.slider = 4, .rate = 0.13f, .low = 0, .high = 1, .form = time};
    const SliderJoint piston3{.slider = 5, .rate = 0.26f, .low = 0, .high = 1, .form = time};
    scrub(H1Anim, piston1.step(H1Val, dt));
    scrub(H2Anim, piston2.step(H2Val, dt));
    scrub(H3Anim, piston3.step(H3Val, dt));
}

} // namespace sitework
