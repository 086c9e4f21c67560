#pragma once

#include "machines/SliderJoint.h"

#include <string>
#include <vector>

// The four slider joints of a crane, run every frame in the crane's order: slewing centre, first arm, second
// arm, hand.
struct CraneArms {
    SliderJoint centre;
    SliderJoint arm1;
    SliderJoint arm2;
    SliderJoint hand;

    void step(const sw::Ref<sw::GameObject>& CraneCenter, const sw::Ref<sw::GameObject>& Arm1,
              const sw::Ref<sw::GameObject>& Arm2, const sw::Ref<sw::GameObject>& CraneHand,
              float deltaTime) const;

    // For a crane's content check: the parts left unset.
    static std::vector<std::string> unsetParts(const sw::Ref<sw::GameObject>& CraneCenter,
                                               const sw::Ref<sw::GameObject>& Arm1,
                                               const sw::Ref<sw::GameObject>& Arm2,
                                               const sw::Ref<sw::GameObject>& CraneHand);
};
