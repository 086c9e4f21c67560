/*
 * Runs a forklift whose fork speed and height limits come from content. The limits are checked by
 * checkForks and read again on each update, after the park bar has advanced.
 */
#include "missions/crane/ForkLifterPro.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

void ForkLifterPro::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<ForkLifterPro>("ForkLifterPro"))
        .field("FrontLifter", &ForkLifterPro::FrontLifter)
        .field("smoothVal", &ForkLifterPro::smoothVal)
        .field("min", &ForkLifterPro::min)
        .field("max", &ForkLifterPro::max)
        .validate([](const ForkLifterPro& lifter) {
            return checkForks(lifter.FrontLifter, lifter.min, lifter.max);
        });
}

// Takes plain values rather than a lifter, so another class with the same settings can call it. A
// missing carriage and reversed limits are both reported in one pass.
std::vector<std::string> ForkLifterPro::checkForks(const sw::Ref<sw::GameObject>& FrontLifter, float min,
                                                   float max) {
    std::vector<std::string> problems = unsetJointParts({{"FrontLifter", &FrontLifter}});
    // A min of 0.5 with a max of 0.2 is reported; equal limits pass.
    if (min > max) {
        problems.push_back(
            fmt::format("\"min\" {} is above \"max\" {}; the forks have no range to move in", min, max));
    }
    return problems;
}

void ForkLifterPro::start() {
    Mission::showControls(Mission::Controls::Lifter);
    ParkZoneCarrier::start();
}

void ForkLifterPro::update() {
    parkBarStep();
    // Built anew each frame, so changed settings take effect at the next update.
    const SliderJoint forks{
        .slider = 7, .deadZone = 0.4f, .rate = smoothVal, .low = min, .high = max, .form = JointForm::Height};
    forks.step(FrontLifter, world().time().deltaTime());
}

void ForkLifterPro::fullBar(sw::GameObject& zone) {
    snap(zone);
    lock();
    zoneOff(zone);
}

} // namespace sitework
