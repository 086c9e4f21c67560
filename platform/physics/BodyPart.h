#pragma once

#include "platform/physics/BulletOwner.h"
#include "platform/physics/ChangeQueue.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/TransformWatch.h"
#include "platform/TransformListener.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sw {

class BulletWorld;
class Collider;
class HingeJoint;
class WheelCollider;
class WheelRaycaster;

// The Bullet side of a rigid body while it is in the physics: the body, the compound of its solid colliders,
// the triggers riding on it and, when it has wheels, its raycast vehicle. The body's frame sits at the centre
// of mass, `centerOfMass` away from its object. It listens to its object's transform, and queues itself for
// the next step whenever that transform or anything else the step reads of the body changes.
class BodyPart final : public TransformListener {
public:
    BodyPart(Rigidbody& owner, BulletWorld& bullet, ChangeQueue<BodyPart>& changes);
    BodyPart(const BodyPart&) = delete;
    BodyPart& operator=(const BodyPart&) = delete;
    ~BodyPart();

    void transformChanged() override { markChanged(); }
    // The next step visits this body.
    void markChanged() { changes.add(*this); }
    // Whether the next step must visit it even if nothing changes: it is awake in Bullet, kinematic, carries
    // triggers or wheels, or fell asleep or woke in the last step (one more visit settles what it read then).
    bool needsVisit() const;

    // Before Bullet steps: shape, settings, pose and pending forces brought up to date; a kinematic body is
    // where its transform says, for this step's contacts and triggers.
    void prepare(Vec3 gravity, float step);
    // The compound built again from `solids`, at once.
    void rebuildShape();
    // A solid collider leaves: the compound is built again without it at the next step (or never, when the
    // body leaves too, as a whole object does when it goes). Until then the compound keeps its shape, which
    // the body holds for it; the collider builds a new one if it joins again.
    void dropSolid(Collider& solid);
    // After Bullet stepped: a moving body's pose into its transform.
    void pushPose();
    // Wheels: their settings and inputs into the vehicle, and its suspension and tyres worked, before the
    // step; their state read out after it.
    void syncVehicle(float step);
    void readWheels(float step);
    // Whether syncVehicle() and readWheels() have anything to do: wheels to drive, or a vehicle to drop.
    bool drives() const { return !wheels.empty() || vehicle_ != nullptr; }

    Pose objectPose() const;
    Pose objectPose(const btTransform& frame) const; // of the object, with the body's frame there
    Pose frameOf(const Pose& objectPose) const;

    Rigidbody& owner;
    BulletWorld& bullet;
    ChangeQueue<BodyPart>& changes;
    BulletOwner role;
    std::vector<Collider*> solids; // the compound's children, by index
    std::vector<Collider*> triggers;
    std::vector<WheelCollider*> wheels;
    std::vector<HingeJoint*> joints; // whose Bullet constraint holds this body
    std::size_t slot = 0;            // in the physics' list of bodies
    std::uint64_t serial = 0;        // unique to this stay in the physics
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Vec3 centerOfMass;
    std::uint64_t frameVersion = 0; // bumps whenever the centre of mass is worked out again
    bool moved = false;             // kinematic, and its transform moved it this step
    btTransform stepFrom = btTransform::getIdentity(); // the body's frame as the last step began
    int activation = -1; // Bullet's activation state at the end of the last step
    bool turned = false; // that state changed in the last step
    // In the bodies waiting for the next step.
    std::size_t queuedAt = ChangeQueue<BodyPart>::notQueued;
    std::uint64_t seenAt = 0; // the last step that looked at it after Bullet stepped
    bool shapeStale = true;
    bool posesStale = true; // a solid's transform, or one above it, moved since the compound last looked
    bool vehicleStale = false;

private:
    struct Settings {
        float mass;
        bool kinematic;
        Vec3 gravity;
        float drag;
        float angularDrag;
        RigidbodyConstraints constraints;
        bool operator==(const Settings&) const = default;
    };

    void updateChildPoses();
    // Whether the body's mode changed (or it is new): then a kinematic body is placed without a speed.
    bool applySettings(Vec3 gravity, float step);
    void applyMass();
    void pullPose(bool place);
    void applyPending();
    void buildVehicle();
    void holdParked();
    void dropVehicle();
    void addToWorld();
    void removeFromWorld();

    std::optional<Settings> applied_;
    Pose written_;         // the object's pose as its transform read after the last write or read
    TransformWatch watch_; // a body at rest under a transform nobody touched is not read again
    bool inWorld_ = false;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    Vec3 massOffset_;            // the body's centerOfMassOffset the frame was built with
    std::optional<Vec3> ground_; // the normal the wheels stood on at the last step
    std::vector<std::unique_ptr<btCollisionShape>> retired_; // of solids dropped, still in the compound
};

} // namespace sw
