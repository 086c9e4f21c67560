#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// What the career and the Pro crane share: the four jointed parts, and a park zone that completes the mission
// once the bar is full.
class CareerCrane : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> CraneCenter;
    sw::Ref<sw::GameObject> Arm1;
    sw::Ref<sw::GameObject> Arm2;
    sw::Ref<sw::GameObject> CraneHand;

protected:
    explicit CareerCrane(ParkRule rule)
        : ParkZoneCarrier(rule) {}

    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
