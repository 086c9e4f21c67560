#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Rigidbody;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Walks and turns an object with the input axes: the player on foot in free mode.
class PlayerControlScript : public sw::Component {
public:
    sw::Ref<sw::Rigidbody> rb;
    float speed = 0.0f;
    float turnSpeed = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
