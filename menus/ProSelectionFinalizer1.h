#pragma once

#include "menus/VehicleType1.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A mission's vehicle slot: child 0 is the standard variant, child 1 the premium one; at mission start it
// hides the variant the player did not choose.
class ProSelectionFinalizer1 : public sw::Component {
public:
    VehicleType1 vehicleType = VehicleType1::Crane;
    sw::Ref<sw::GameObject> Vehicle;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
    void onDisable() override;
    void start() override;

    void ActiveVehicle();
    void ActiveNextVehicle();

private:
    int premiumFlag() const;
    sw::GameObject* child(std::size_t index) const;
};

} // namespace sitework
