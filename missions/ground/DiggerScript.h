#pragma once

#include "missions/ground/ParkZoneCarrier.h"

namespace sitework {

// The career excavator: works its boom and bucket under sliders 8 and 9, parks in its zone, and completes the
// mission on reaching its finishing spot.
class DiggerScript : public ParkZoneCarrier {
public:
    static sw::Ref<DiggerScript> instance;

    sw::Ref<sw::GameObject> truckBackSide; // the boom
    sw::Ref<sw::GameObject> TruckGate;     // the bucket
    bool isdiggerComplete = false;
    float min = 0.0f; // bucket limits
    float max = 0.0f;
    sw::Ref<sw::GameObject> sandParticles;

    DiggerScript()
        : ParkZoneCarrier({.fillRate = 0.1f}) {}

    static void registerType(sw::TypeRegistry& registry);

    // The bucket of every excavator, career or free mode, one frame.
    static void stepBucket(const sw::Ref<sw::GameObject>& bucket, float min, float max, float deltaTime);

    void start() override;
    void update() override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
