#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Collider;
class GameObject;
class Image;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A parking slot of the loading mission: a vehicle standing in it fills the slot's bar; a full bar loads it.
class VehiclePark : public sw::Component {
public:
    static constexpr float fillPerStep = 0.004f;
    static constexpr float lossPerLeave = 0.1f;

    sw::Ref<sw::Image> filler;
    bool complete1 = false;
    bool complete2 = false;
    sw::Ref<sw::GameObject> SecondCar;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;

private:
    bool fill();
    void finishSlot(sw::GameObject& loaded);
    void loadFirst(sw::Collider& other);
};

} // namespace sitework
