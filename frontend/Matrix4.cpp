/*
 * Builds the matrices that carry a point from a mesh through the world and the camera to clip
 * space, and combines them. The builders start from the identity and overwrite only some cells,
 * relying on the rest. Points are columns, so in a product the right-hand matrix acts first.
 */
#include "frontend/Matrix4.h"

#include <cmath>

namespace sw {

namespace {

void setColumn(Matrix4& matrix, int column, Vec3 v) {
    matrix.at(0, column) = v.x;
    matrix.at(1, column) = v.y;
    matrix.at(2, column) = v.z;
}

} // namespace

Matrix4 Matrix4::pose(Vec3 position, Quat rotation, Vec3 scale) {
    Matrix4 out;
    setColumn(out, 0, rotation * Vec3::right() * scale.x);
    setColumn(out, 1, rotation * Vec3::up() * scale.y);
    setColumn(out, 2, rotation * Vec3::forward() * scale.z);
    setColumn(out, 3, position);
    return out;
}

Matrix4 Matrix4::view(Vec3 position, Quat rotation) {
    // The rows of the inverse rotation are the camera's axes.
    const Vec3 axes[] = {rotation * Vec3::right(), rotation * Vec3::up(), rotation * Vec3::forward()};
    Matrix4 out;
    for (int row = 0; row < 3; ++row) {
        const Vec3 axis = axes[row];
        out.at(row, 0) = axis.x;
        out.at(row, 1) = axis.y;
        out.at(row, 2) = axis.z;
        // Puts the camera at the origin: an unrotated camera at z = -10 sees the world's origin at
        // z = 10.
        out.at(row, 3) = -dot(axis, position);
    }
    return out;
}

// w becomes the depth, so the later division by w shrinks what is far. With near 1 and far 3 the
// third row gives 2z - 3: depth 1 ends at -1 / 1 = -1, depth 3 at 3 / 3 = 1. near and far must
// differ.
Matrix4 Matrix4::perspective(float fieldOfViewDegrees, float aspect, float near, float far) {
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 3.14159265f / 360.0f);
    Matrix4 out;
    out.at(0, 0) = f / aspect;
    out.at(1, 1) = f;
    out.at(2, 2) = (far + near) / (far - near);
    out.at(2, 3) = -2.0f * far * near / (far - near);
    out.at(3, 2) = 1.0f;
    out.at(3, 3) = 0.0f;
    return out;
}

Matrix4 Matrix4::orthographic(float halfHeight, float aspect, float near, float far) {
    Matrix4 out;
    out.at(0, 0) = 1.0f / (halfHeight * aspect);
    out.at(1, 1) = 1.0f / halfHeight;
    out.at(2, 2) = 2.0f / (far - near);
    out.at(2, 3) = -(far + near) / (far - near);
    return out;
}

Matrix4 Matrix4::operator*(const Matrix4& b) const {
    Matrix4 out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(row, k) * b.at(k, column);
            }
            out.at(row, column) = sum;
        }
    }
    return out;
}

// The result is not yet divided by w; after a perspective matrix that is left to the caller.
std::array<float, 4> Matrix4::apply(Vec3 p) const {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row) {
        out[static_cast<std::size_t>(row)] =
            at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    }
    return out;
}

} // namespace sw
