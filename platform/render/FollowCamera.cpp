/*
 * Recomputes the camera's place from the vehicle's camera target on each late update, without
 * smoothing, so no state carries over between frames.
 */
#include "platform/render/FollowCamera.h"

#include "platform/physics/VehicleController.h"
#include "platform/TypeRegistry.h"

namespace sw {

void FollowCamera::lateUpdate() {
    const VehicleController* vehicle = target.get();
    if (!vehicle) {
        return;
    }
    const Transform& aim = vehicle->cameraTarget().transform();
    Vec3 behind = aim.forward();
    // Flattened before normalising, so the target's pitch does not change the horizontal distance:
    // forward (0, -0.6, 0.8) becomes (0, 0, 1).
    behind.y = 0.0f;
    behind = behind.normalized();
    transform().setPosition(aim.position() - behind * distance + Vec3::up() * height);
    transform().lookAt(aim);
}

void FollowCamera::registerType(TypeRegistry& registry) {
    registry.add<FollowCamera>("FollowCamera")
        .field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height);
}

} // namespace sw
