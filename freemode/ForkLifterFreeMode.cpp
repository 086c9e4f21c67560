/*
 * Slides the free-mode forklift's carriage along its mast. Each frame the designer's speed and
 * height limits go into a SliderJoint, which steps the carriage by the frame time; validation
 * borrows the mission forklift's check of the same three fields.
 */
#include "freemode/ForkLifterFreeMode.h"

#include "freemode/GamePlayScriptFreeMode.h"
#include "machines/SliderJoint.h"
#include "missions/crane/ForkLifterPro.h"
#include "platform/World.h"

namespace sitework {

void ForkLifterFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<ForkLifterFreeMode>("ForkLifterFreeMode")
        .field("FrontLifter", &ForkLifterFreeMode::FrontLifter)
        .field("smoothVal", &ForkLifterFreeMode::smoothVal)
        .field("min", &ForkLifterFreeMode::min)
        .field("max", &ForkLifterFreeMode::max)
        .validate([](const ForkLifterFreeMode& lifter) {
            return ForkLifterPro::checkForks(lifter.FrontLifter, lifter.min, lifter.max);
        });
}

void ForkLifterFreeMode::start() {
    GamePlayScriptFreeMode::ShowControls(&GamePlayScriptFreeMode::LifterControls);
}

void ForkLifterFreeMode::update() {
    // Built anew each frame from the fields, so a change to smoothVal, min or max counts from the
    // next update on.
    const SliderJoint forks{.slider = 7,
                            .deadZone = 0.4f,
                            .rate = smoothVal,
                            .low = min,
                            .high = max,
                            .form = JointForm::HeightKeep};
    forks.step(FrontLifter, world().time().deltaTime());
}

} // namespace sitework
