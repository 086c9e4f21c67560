#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The trigger beside a parked vehicle: the player walking in sees its name and price and may take it.
class SelectVehicle : public sw::Component {
public:
    int Price = 0;
    std::string VehicleName;
    sw::Ref<sw::Text> PriceText;
    sw::Ref<sw::Text> VehicleNameText;
    sw::Ref<sw::GameObject> Dialouge;
    sw::Ref<sw::GameObject> Vehicle;
    sw::Ref<sw::GameObject> VehicleControls;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
