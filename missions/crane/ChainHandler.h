#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Renderer;
class TypeRegistry;
class VehicleController;
} // namespace sw

namespace sitework {

// A chain or belt on a vehicle whose texture runs with the vehicle's speed.
class ChainHandler : public sw::Component {
public:
    float scrollSpeedmove = 0.5f;
    sw::Ref<sw::Renderer> meshrenderer;
    sw::Ref<sw::VehicleController> cantroller; // whose current speed is read

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
