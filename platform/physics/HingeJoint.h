#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Pose.h"
#include "platform/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>

class btHingeConstraint;

namespace sw {

class Rigidbody;
class TypeRegistry;

// A hinge between the rigid body on this object and another body, or the world: tail gates, doors, a load
// hanging from a hook. The joint's rest angle is the pose the two had when it first engaged.
class HingeJoint : public Component {
public:
    HingeJoint();
    HingeJoint(const HingeJoint&) = delete;
    HingeJoint& operator=(const HingeJoint&) = delete;
    ~HingeJoint() override;

    Ref<Rigidbody> connectedBody; // empty: hinged to the world
    Vec3 anchor;                  // the pivot, in this object's local space
    Vec3 axis = Vec3::right();    // the hinge line, in this object's local axes
    bool useLimits = false;
    float minAngle = 0.0f; // degrees from rest
    float maxAngle = 0.0f;
    bool useMotor = false;
    float targetVelocity = 0.0f; // degrees per second
    float motorForce = 0.0f;     // newton metres the motor may use to get there

    // Degrees from rest, positive turning this object about +axis relative to the connected body.
    float angle() const;

    void onEnable() override;
    void onDisable() override;

    static void registerType(TypeRegistry& registry);

private:
    friend class Physics;

    std::unique_ptr<btHingeConstraint> constraint_;
    Rigidbody* boundBody_ = nullptr; // the bodies the constraint was built on
    Rigidbody* boundConnected_ = nullptr;
    std::uint64_t boundVersions_[2] = {0, 0};
    std::optional<Pose> rest_;        // this object in the connected body's object (or the world) at rest
    std::uint64_t restConnected_ = 0; // the stay of the connected body it was measured against; 0: the world
    // Its connected body left the physics: the joint lets go until connectedBody names a body again, rather
    // than hinging to the empty point where the body was.
    bool lostConnected_ = false;
    float tuned_[6] = {}; // limits and motor as last handed to Bullet; a change wakes the bodies
    bool joined_ = false;
    bool complained_ = false;
};

} // namespace sw
