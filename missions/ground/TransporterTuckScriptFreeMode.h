#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The transporter truck in free mode: its gate follows slider 7.
class TransporterTuckScriptFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> TruckGate;
    float min = 0.0f;
    float max = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void update() override;
};

} // namespace sitework
