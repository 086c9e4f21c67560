#pragma once

#include "platform/Math.h"

namespace sw {

// What a collider's shape is, in its object's own (unscaled) units; the physics scales it by the object's
// world scale when it builds the shape.
struct ShapeSpec {
    enum class Kind { Box, Sphere, Capsule, Plane };

    Kind kind = Kind::Box;
    Vec3 size;         // box: full extents
    float radius = 0;  // sphere and capsule
    float height = 0;  // capsule: end to end, caps included
    int direction = 1; // capsule axis: 0 x, 1 y, 2 z
    Vec3 center;       // offset from the object, in its local axes

    bool operator==(const ShapeSpec&) const = default;
};

} // namespace sw
