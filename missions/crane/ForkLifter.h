#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// The career forklift: slider 7 raises and lowers its fork carriage. It snaps into a park zone whose bar is
// full but never marks the zone itself, so its own bar only drains; its crate missions complete elsewhere.
class ForkLifter : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> FrontLifter; // the fork carriage

    ForkLifter()
        : ParkZoneCarrier({.fillRate = 0.1f, .marksZone = false}) {}

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
