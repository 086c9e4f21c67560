#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// A ball: boulders, lumps, round pickups.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float value);

    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);

private:
    float radius_ = 0.5f;
};

} // namespace sw
