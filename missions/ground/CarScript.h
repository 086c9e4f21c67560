#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// The car of the client missions: at the meet point it stops for the greeting scene, in its park zone it
// completes the mission.
class CarScript : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> WorkerData;    // the greeting scene
    sw::Ref<sw::GameObject> FinalPosition; // the final park zone

    CarScript()
        : ParkZoneCarrier({.fillRate = 0.2f, .meetPoint = true}) {}

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
