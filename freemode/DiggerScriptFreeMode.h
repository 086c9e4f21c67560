#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The excavator in free mode: boom and bucket under sliders 8 and 9, no park zone and no finishing spot.
class DiggerScriptFreeMode : public sw::Component {
public:
    static sw::Ref<DiggerScriptFreeMode> instance;

    sw::Ref<sw::GameObject> truckBackSide; // the boom
    sw::Ref<sw::GameObject> TruckGate;     // the bucket
    float min = 0.0f;                      // bucket limits
    float max = 0.0f;
    sw::Ref<sw::GameObject> sandParticles;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
