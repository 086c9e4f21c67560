#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Pose.h"

#include <optional>
#include <vector>

namespace sw {

class Rigidbody;
class Transform;
class TypeRegistry;

// A wheel of a vehicle: a sprung ray under this object that holds the body of the nearest rigid body above it
// off the ground, and a tyre that drives, brakes and steers it. The wheel hangs below its object (plus
// center) by up to suspensionDistance; sizes are in metres, whatever the object's scale.
class WheelCollider : public Component {
public:
    Vec3 center;
    float radius = 0.5f;
    float suspensionDistance = 0.3f; // metres of travel
    float spring = 35000.0f;         // newtons per metre
    float damper = 4500.0f;          // newton seconds per metre
    // Grip: the most the tyre pushes, as a share of the load on it, driving and braking, and sideways.
    float forwardFriction = 1.5f;
    float sidewaysFriction = 1.5f;

    float motorTorque = 0.0f; // newton metres; positive drives forward
    float brakeTorque = 0.0f; // newton metres
    float steerAngle = 0.0f;  // degrees about the object's up; positive steers right

    // Turns per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // Where the wheel is now: at the end of its suspension, turned by steering and rolling.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    Rigidbody* attachedRigidbody() const { return body_; }

    void onEnable() override;
    void onDisable() override;

    static void registerType(TypeRegistry& registry);

private:
    friend class Physics;
    friend class BodyPart;

    bool joined_ = false;
    bool resolved_ = false;
    Rigidbody* body_ = nullptr;
    std::vector<const Transform*> ancestors_;
    float rpm_ = 0.0f;
    bool grounded_ = false;
    std::optional<Pose> pose_; // from the last step on a vehicle
};

} // namespace sw
