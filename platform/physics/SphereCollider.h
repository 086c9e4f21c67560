#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// A ball: boulders, lumps, round pickups.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void setRadius(float value);

    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
