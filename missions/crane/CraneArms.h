#pragma once

#include "machines/SliderJoint.h"
#include "platform/TypeRegistry.h"

#include <string>
#include <vector>

namespace sitework {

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

    // Registers a crane's four parts, `CraneCenter`, `Arm1`, `Arm2` and `CraneHand`.
    template <class T>
    static sw::TypeBuilder<T> addParts(sw::TypeBuilder<T> type) {
        using Part = sw::Ref<sw::GameObject>;
        type.template field<Part>("CraneCenter", &T::CraneCenter)
            .template field<Part>("Arm1", &T::Arm1)
            .template field<Part>("Arm2", &T::Arm2)
            .template field<Part>("CraneHand", &T::CraneHand);
        return type;
    }

    // For a crane's content check: the parts left unset.
    static std::vector<std::string> unsetParts(const sw::Ref<sw::GameObject>& CraneCenter,
                                               const sw::Ref<sw::GameObject>& Arm1,
                                               const sw::Ref<sw::GameObject>& Arm2,
                                               const sw::Ref<sw::GameObject>& CraneHand);
};

} // namespace sitework
