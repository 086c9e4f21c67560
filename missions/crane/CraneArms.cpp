/*
 * Moves a crane's parts by pairing each joint with the object it drives. The joints are not
 * changed by a step, and the crane passes its own parts in on every call.
 */
#include "missions/crane/CraneArms.h"

namespace sitework {

void CraneArms::step(const sw::Ref<sw::GameObject>& CraneCenter, const sw::Ref<sw::GameObject>& Arm1,
                     const sw::Ref<sw::GameObject>& Arm2, const sw::Ref<sw::GameObject>& CraneHand,
                     float deltaTime) const {
    centre.step(CraneCenter, deltaTime);
    arm1.step(Arm1, deltaTime);
    arm2.step(Arm2, deltaTime);
    hand.step(CraneHand, deltaTime);
}

std::vector<std::string> CraneArms::unsetParts(const sw::Ref<sw::GameObject>& CraneCenter,
                                               const sw::Ref<sw::GameObject>& Arm1,
                                               const sw::Ref<sw::GameObject>& Arm2,
                                               const sw::Ref<sw::GameObject>& CraneHand) {
    // The names are the ones addParts() registers, so a reported part can be found under the same
    // name in the content.
    return unsetJointParts(
        {{"CraneCenter", &CraneCenter}, {"Arm1", &Arm1}, {"Arm2", &Arm2}, {"CraneHand", &CraneHand}});
}

} // namespace sitework
