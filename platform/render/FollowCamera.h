#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {

class TypeRegistry;
class VehicleController;

// The vehicle controller's chase camera: after every frame it sits behind and above the vehicle it follows,
// looking at the vehicle's camera target.
class FollowCamera : public Component {
public:
    Ref<VehicleController> target; // the vehicle followed; none: the camera stays where it is
    float distance = 8.0f;         // metres behind
    float height = 3.0f;           // metres above

    void lateUpdate() override;

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
