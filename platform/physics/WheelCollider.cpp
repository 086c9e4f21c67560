/*
 * Ties a wheel's membership in the world's physics to its being enabled, and answers where the
 * wheel stands: from pose_ when that is set, otherwise worked out from the wheel's own transform
 * and suspension. The registered checks cover radius and suspension only.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/Physics.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sw {

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    if (pose_) {
        position = pose_->position;
        rotation = pose_->rotation;
        return;
    }
    // Off a vehicle the wheel hangs at the end of its suspension.
    const Pose mount = worldPose(transform()) * Pose{center, {}};
    // Down is the mount's own, so a tilted mount swings the wheel out with it: with
    // suspensionDistance 0.3 the wheel sits 0.3 m along that direction. steerAngle plays no part
    // in this rotation.
    position = mount.position + mount.rotation * (Vec3::down() * suspensionDistance);
    rotation = mount.rotation;
}

void WheelCollider::onEnable() {
    world().physics().add(*this);
}

void WheelCollider::onDisable() {
    world().physics().remove(*this);
}

void WheelCollider::registerType(TypeRegistry& registry) {
    registry.add<WheelCollider>("WheelCollider")
        .field("center", &WheelCollider::center)
        .field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("spring", &WheelCollider::spring)
        .field("damper", &WheelCollider::damper)
        .field("forwardFriction", &WheelCollider::forwardFriction)
        .field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle)
        .validate([](const WheelCollider& wheel) {
            std::vector<std::string> problems;
            if (!(wheel.radius > 0)) {
                problems.push_back("radius must be positive");
            }
            // Zero is allowed here, unlike for the radius; the negated tests refuse NaN as well.
            if (!(wheel.suspensionDistance >= 0) || !(wheel.spring >= 0) || !(wheel.damper >= 0)) {
                problems.push_back("suspensionDistance, spring and damper must not be negative");
            }
            return problems;
        });
}

} // namespace sw
