#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// A career dump truck: tips its body and opens its gate under sliders 1 and 2, and parks in its zone to
// complete the mission or to open the mission's next stage.
class TuckScript : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> truckBackSide; // tipping body
    sw::Ref<sw::GameObject> TruckGate;     // tail gate
    sw::Ref<sw::GameObject> SecondObj;     // optional: the next stage of the mission
    float min = 0.0f;                      // gate limits
    float max = 0.0f;

    TuckScript()
        : ParkZoneCarrier({.fillRate = 0.2f}) {}

    static void registerType(sw::TypeRegistry& registry);

    // The body and the gate of every dump truck, career or free mode, one frame.
    static void stepBodyAndGate(const sw::Ref<sw::GameObject>& body, const sw::Ref<sw::GameObject>& gate,
                                float min, float max, float deltaTime);

    void start() override;
    void update() override;

    void ActiveNext();

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
