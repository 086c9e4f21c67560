#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Rigidbody;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A dump truck in free mode: body and gate under sliders 1 and 2, no park zone.
class TuckScriptFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> truckBackSide;
    sw::Ref<sw::GameObject> TruckGate;
    float min = 0.0f;
    float max = 0.0f;
    sw::Ref<sw::Rigidbody> rb;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
