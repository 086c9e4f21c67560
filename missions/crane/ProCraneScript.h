#pragma once

#include "missions/crane/CareerCrane.h"

namespace sitework {

// The Pro crane: the same four joints as the career crane, slower and with a hand of fixed range, and a park
// bar that fills twice as fast.
class ProCraneScript : public CareerCrane {
public:
    float smoothVal = 0.0f; // the hand's degrees per second

    static float sliderValue; // dead zone of the arms and the hand; 0 once a crane starts

    ProCraneScript()
        : CareerCrane({.fillRate = 0.2f}) {}

    static void registerType(sw::TypeRegistry& registry);

    // The joints of the Pro and the free-mode cranes, which differ only in the first arm's upper reach.
    static void stepArms(const sw::Ref<sw::GameObject>& CraneCenter, const sw::Ref<sw::GameObject>& Arm1,
                         const sw::Ref<sw::GameObject>& Arm2, const sw::Ref<sw::GameObject>& CraneHand,
                         float arm1Low, float deadZone, float handSpeed, float deltaTime);

    void start() override;
    void update() override;
};

} // namespace sitework
