#pragma once

#include "missions/crane/CareerCrane.h"

namespace sitework {

// The career crane: slews, raises its two arms and turns its hand under sliders 6, 3, 4 and 5, and parks in
// its zone to complete a mission.
class CraneScript : public CareerCrane {
public:
    float HandMin = 0.0f; // the hand's pitch limits, per machine
    float HandMax = 0.0f;

    static float sliderValue; // dead zone of the arms and the hand; 0 once a crane starts
    static float smoothVal;   // the hand's degrees per second; 30 once a crane starts

    CraneScript()
        : CareerCrane({.fillRate = 0.1f}) {}

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
