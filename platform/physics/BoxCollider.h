#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// A box: crates, truck beds, walls, park zones.
class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; } // full extents, in the object's units
    void setSize(Vec3 value);

    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);

private:
    Vec3 size_ = Vec3::one();
};

} // namespace sw
