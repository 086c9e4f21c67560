/*
 * Turns transforms into poses without scale, either in the world or relative to an ancestor.
 */
#include "platform/physics/Pose.h"

#include "platform/Transform.h"

namespace sw {

Pose worldPose(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

Pose poseIn(const Transform& transform, const Transform& ancestor) {
    Vec3 position;
    Quat rotation;
    for (const Transform* t = &transform; t && t != &ancestor; t = t->parent()) {
        position = t->localRotation() * scale(t->localScale(), position) + t->localPosition();
        rotation = t->localRotation() * rotation;
    }
    // Under an ancestor scaled by 2, a child at local (1, 0, 0) ends at (2, 0, 0).
    return {scale(ancestor.lossyScale(), position), rotation.normalized()};
}

} // namespace sw
