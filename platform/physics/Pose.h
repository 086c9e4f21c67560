#pragma once

#include "platform/Math.h"

namespace sw {

class Transform;

// A rigid placement, a position and a rotation without scale. Composes like transforms: `outer * inner`
// places `inner`, given in the frame of `outer`, into the frame `outer` lives in.
struct Pose {
    Vec3 position;
    Quat rotation;

    Pose operator*(const Pose& inner) const {
        if (inner.rotation == Quat::identity()) { // most offsets only shift: no turn to compose
            return {position + rotation * inner.position, rotation};
        }
        return {position + rotation * inner.position, (rotation * inner.rotation).normalized()};
    }
    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose inverse() const {
        const Quat back = rotation.inverse();
        return {back * -position, back};
    }
    bool operator==(const Pose&) const = default;
};

// An object's pose in the world, without its scale.
Pose worldPose(const Transform& transform);
// The pose of `transform` in the unscaled frame of `ancestor`, composed from the local values in between, so
// it stays the same to the bit while nothing between them moves.
Pose poseIn(const Transform& transform, const Transform& ancestor);

} // namespace sw
