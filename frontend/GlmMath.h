#pragma once

#include "platform/Math.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sw {

// The engine's vectors and rotations as glm's. The world is left-handed (x right, y up, z forward); clip
// space keeps z forward, so the depth test needs no flip.
inline glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline glm::quat toGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

// Scales, then rotates, then moves: an object's pose in the world.
inline glm::mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat4 out = glm::mat4_cast(toGlm(rotation));
    out[0] *= scale.x;
    out[1] *= scale.y;
    out[2] *= scale.z;
    out[3] = glm::vec4(toGlm(position), 1.0f);
    return out;
}

// World to camera: the inverse of a pose without scale.
inline glm::mat4 viewMatrix(Vec3 position, Quat rotation) {
    return glm::inverse(poseMatrix(position, rotation, Vec3::one()));
}

} // namespace sw
