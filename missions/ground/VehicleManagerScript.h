#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <vector>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The loading mission's sequence: after the first vehicle it opens the next slot and asks for another one.
class VehicleManagerScript : public sw::Component {
public:
    static sw::Ref<VehicleManagerScript> instance;

    std::vector<sw::Ref<sw::GameObject>> ParkingPositions;
    sw::Ref<sw::Text> objText;
    int materialCount = 0;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void ShowText();

private:
    sw::Routine showMessage();
};

} // namespace sitework
