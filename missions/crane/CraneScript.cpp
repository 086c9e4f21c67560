/*
 * Drives the career crane frame by frame: the park bar advances first, then four joint
 * descriptions are built from the hand limits and the shared statics and stepped together by the
 * frame time. start has to run before the first update, since it gives the hand its speed of 30;
 * until then smoothVal is 0. Both statics are shared by the cranes of this class, so one that
 * starts resets them for the others too.
 */
#include "missions/crane/CraneScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "missions/crane/CraneArms.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

float CraneScript::sliderValue = 0.0f;
float CraneScript::smoothVal = 0.0f;

void CraneScript::registerType(sw::TypeRegistry& registry) {
    CraneArms::addParts(addParkFields(registry.add<CraneScript>("CraneScript")))
        .field("HandMin", &CraneScript::HandMin)
        .field("HandMax", &CraneScript::HandMax)
        .staticVar("sliderValue", &sliderValue)
        .staticVar("smoothVal", &smoothVal)
        .validate([](const CraneScript& crane) {
            std::vector<std::string> problems =
                CraneArms::unsetParts(crane.CraneCenter, crane.Arm1, crane.Arm2, crane.CraneHand);
            // Equal limits pass: 0 and 0 raise no problem, while 10 and -10 do.
            if (crane.HandMin > crane.HandMax) {
                problems.push_back(
                    fmt::format("\"HandMin\" {} is above \"HandMax\" {}; the hand has no range to turn in",
                                crane.HandMin, crane.HandMax));
            }
            return problems;
        });
}

void CraneScript::start() {
    sliderValue = 0.0f;
    smoothVal = 30.0f;
    Mission::showControls(Mission::Controls::Crane);
    ParkZoneCarrier::start();
}

void CraneScript::update() {
    parkBarStep();
    // Rebuilt on each update, so a change to the statics or the hand limits counts from the next
    // frame.
    const CraneArms arms{
        .centre =
            {.slider = 6, .deadZone = 0, .rate = -15, .low = -90, .high = 90, .form = JointForm::LocalYaw},
        .arm1 = {.slider = 3, .deadZone = sliderValue, .rate = -15, .low = -55, .high = 0},
        .arm2 = {.slider = 4, .deadZone = sliderValue, .rate = -15, .low = -60, .high = 20},
        .hand = {.slider = 5, .deadZone = sliderValue, .rate = smoothVal, .low = HandMin, .high = HandMax},
    };
    arms.step(CraneCenter, Arm1, Arm2, CraneHand, world().time().deltaTime());
}

} // namespace sitework
