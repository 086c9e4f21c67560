#pragma once

// Conversions between the engine's math and Bullet's. Both use the same component order and the same
// quaternion rules, so values pass straight through; our left-handed reading of the axes is only a naming.

#include "platform/Math.h"
#include "platform/physics/Pose.h"

#include <btBulletDynamicsCommon.h>

namespace sw {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(const Pose& pose) {
    return btTransform(toBt(pose.rotation), toBt(pose.position));
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline Pose fromBt(const btTransform& t) {
    return {fromBt(t.getOrigin()), fromBt(t.getRotation()).normalized()};
}

} // namespace sw
