#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// A capsule: a person on foot, pipes, posts.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float value);
    float height() const { return height_; } // end to end, caps included
    void setHeight(float value);
    int direction() const { return direction_; } // the long axis: 0 x, 1 y, 2 z
    void setDirection(int value);

    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace sw
