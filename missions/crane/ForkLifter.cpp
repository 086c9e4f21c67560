/*
 * Runs the career forklift: start brings up the lifter controls, and each update advances the park
 * bar before it moves the forks.
 */
#include "missions/crane/ForkLifter.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "machines/SliderJoint.h"
#include "platform/World.h"

namespace sitework {

void ForkLifter::registerType(sw::TypeRegistry& registry) {
    addParkFields(registry.add<ForkLifter>("ForkLifter"))
        .field("FrontLifter", &ForkLifter::FrontLifter)
        .validate([](const ForkLifter& lifter) {
            return unsetJointParts({{"FrontLifter", &lifter.FrontLifter}});
        });
}

void ForkLifter::start() {
    Mission::showControls(Mission::Controls::Lifter);
    ParkZoneCarrier::start();
}

void ForkLifter::update() {
    parkBarStep();
    // The travel is fixed here, from -0.1 to 0.1, with no designer fields to alter it.
    const SliderJoint forks{.slider = 7,
                            .deadZone = 0.4f,
                            .rate = 0.03f,
                            .low = -0.1f,
                            .high = 0.1f,
                            .form = JointForm::HeightForks};
    forks.step(FrontLifter, world().time().deltaTime());
}

// Ends without completing anything: it snaps to the zone, locks, and switches the zone off last,
// once snap has used it.
void ForkLifter::fullBar(sw::GameObject& zone) {
    snap(zone);
    lock();
    zoneOff(zone);
}

} // namespace sitework
