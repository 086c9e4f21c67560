/*
 * Shows the hook slider when the crane starts, then poses the hook animation from the slider each
 * frame.
 */
#include "missions/crane/CraneHuk.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "missions/crane/CraneHydrolicScript.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void CraneHuk::registerType(sw::TypeRegistry& registry) {
    registry.add<CraneHuk>("CraneHuk").field("H3Anim", &CraneHuk::H3Anim).field("H3Val", &CraneHuk::H3Val);
}

void CraneHuk::start() {
    Mission::showControls(Mission::Controls::PendulumCrane);
    MachinePanels::setShown(Mission::button(Mission::Button::HookSlider), true);
}

void CraneHuk::update() {
    // The joint is rebuilt each frame and holds settings only; the hook's position is kept in
    // H3Val, which start() leaves at the value set in the content.
    const SliderJoint hook{
        .slider = 13, .rate = -0.5f, .low = 0, .high = 1, .form = JointForm::NormalizedTime};
    CraneHydrolicScript::scrub(H3Anim, hook.step(H3Val, world().time().deltaTime()));
}

} // namespace sitework
