#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// The slower career dump truck: the same body and gate, and parking in its zone always completes the mission.
class TuckScript1 : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> truckBackSide;
    sw::Ref<sw::GameObject> TruckGate;
    float min = 0.0f;
    float max = 0.0f;

    TuckScript1()
        : ParkZoneCarrier({.fillRate = 0.1f}) {}

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
