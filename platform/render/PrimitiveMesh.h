#pragma once

#include "platform/EnumField.h"

namespace sw {

// The built-in shapes a renderer draws until the site has models of its own; the window documents their
// sizes.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Wedge, Cone, Torus, RoundedBox, TrackLoop };

template <>
struct EnumNames<PrimitiveMesh> {
    static constexpr const char* kind = "mesh";
    static constexpr const char* names[] = {"Box",   "Sphere", "Capsule", "Cylinder",   "Plane",
                                            "Wedge", "Cone",   "Torus",   "RoundedBox", "TrackLoop"};
};

} // namespace sw
