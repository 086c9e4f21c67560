#pragma once

#include "platform/Math.h"

#include <array>

namespace sw {

// A 4×4 matrix in OpenGL's column-major order, for the engine's left-handed world (x right, y up, z
// forward). Clip space keeps z forward, so the depth test needs no flip.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    // Scales, then rotates, then moves: an object's pose in the world.
    static Matrix4 pose(Vec3 position, Quat rotation, Vec3 scale);
    // World to camera: the inverse of a pose without scale.
    static Matrix4 view(Vec3 position, Quat rotation);
    static Matrix4 perspective(float fieldOfViewDegrees, float aspect, float near, float far);
    static Matrix4 orthographic(float halfHeight, float aspect, float near, float far);

    Matrix4 operator*(const Matrix4& b) const;
    // x, y, z of the result and its w.
    std::array<float, 4> apply(Vec3 point) const;
};

} // namespace sw
