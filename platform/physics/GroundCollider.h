#pragma once

#include "platform/physics/Collider.h"

namespace sw {

// The site's ground: an endless flat plane at the height of its object (plus center.y), facing up. It is
// always static scenery, even below a rigid body.
class GroundCollider : public Collider {
public:
    ShapeSpec shape() const override;

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
