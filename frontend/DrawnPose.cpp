#include "frontend/DrawnPose.h"

#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/Transform.h"

namespace sw {

Pose drawnPose(const Transform& transform) {
    const Pose pose = worldPose(transform);
    for (const Transform* up = &transform; up; up = up->parent()) {
        if (const Rigidbody* body = up->gameObject().getComponent<Rigidbody>()) {
            // The object keeps its place on the body; the body is drawn where it was between the steps.
            return body->drawnPose() * (worldPose(*up).inverse() * pose);
        }
    }
    return pose;
}

} // namespace sw
