#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// A capsule: a person on foot, pipes, posts.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    int direction = 1;   // the long axis: 0 x, 1 y, 2 z

    void setRadius(float value);
    void setHeight(float value);
    void setDirection(int value);

    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
