#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// The career transporter truck: its gate follows slider 7, and parking it in its zone completes the mission.
class TransporterTuckScript : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> TruckGate;
    float min = 0.0f;
    float max = 0.0f;

    TransporterTuckScript()
        : ParkZoneCarrier({.fillRate = 0.1f}) {}

    static void registerType(sw::TypeRegistry& registry);

    // The transporter's gate, career or free mode, one frame.
    static void stepGate(const sw::Ref<sw::GameObject>& gate, float min, float max, float deltaTime);

    void update() override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
