#pragma once

#include "platform/Math.h"
#include "platform/physics/ChangeQueue.h"
#include "platform/physics/ColliderChanges.h"
#include "platform/physics/Pose.h"

#include <cstdint>
#include <memory>
#include <vector>

class btHingeConstraint;

namespace sw {

class BodyPart;
class BulletWorld;
class Collider;
class ContactTracker;
class HingeJoint;
class Rigidbody;
class Transform;
class WheelCollider;
class World;

// The physics of the world, on Bullet. The world calls step() once per fixed step, after the per-step
// callbacks. A step brings Bullet up to date with the components and their transforms (kinematic bodies,
// static colliders and objects moved by scripts follow their transforms), steps Bullet once, writes the
// moving bodies back into their transforms, and then delivers the step's trigger and collision callbacks (see
// ContactTracker for their order). Colliders join in their onEnable and leave in their onDisable, so a
// disabled, deactivated or destroyed collider ends its contacts without an exit. A pair with a trigger in it
// reports when one side moves with a rigid body or both are triggers: trigger volumes notice machines, not
// the scenery they stand in (see PairRule). The same inputs give the same results, step for step.
class Physics {
public:
    explicit Physics(World& world);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    void step(float seconds);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    // Steps taken since the world began.
    std::uint64_t stepCount() const { return steps_; }
    // How far the frame's time has gone past the last step, in steps (0..1): what is drawn is this far from
    // the pose before the last step to the pose after it.
    float drawShare() const;
    // An object began to hear contacts: the resting pairs it sits in are heard from the next callback on.
    void listenerJoined();

private:
    friend class Collider;
    friend class HingeJoint;
    friend class Rigidbody;
    friend class WheelCollider;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(HingeJoint& joint);
    void remove(HingeJoint& joint);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    // After Bullet stepped: the bodies visited before it and those it woke, in the order of the list of
    // bodies.
    const std::vector<BodyPart*>& steppedBodies(const std::vector<BodyPart*>& visited);

    // The nearest rigid body in the physics on this object or above it.
    static Rigidbody* nearestBody(const Transform& transform);
    // Where a collider's own Bullet object goes: on its body, or where its transform says.
    static Pose placementOf(const Collider& collider);

    // Before Bullet steps: each collider finds its body, its shape follows its fields and scale, and static
    // scenery follows its transform.
    void prepareColliders();
    void look(Collider& collider, bool everything);
    // Whether a collider left as it is would still differ from its Bullet side at the next step.
    static bool unsettled(const Collider& collider);
    void resolve(Collider& collider, bool everything);
    void resolve(WheelCollider& wheel, bool everything);
    void attach(Collider& collider, Rigidbody* body);
    void detach(Collider& collider);
    void attach(WheelCollider& wheel, Rigidbody* body);
    void detach(WheelCollider& wheel);
    void syncShape(Collider& collider);
    void placeRidingTriggers();
    void syncJoints(float seconds);
    void buildJoint(HingeJoint& joint, Rigidbody& body, Rigidbody* connected);
    void dropJoint(HingeJoint& joint);
    void wakeIfRetuned(HingeJoint& joint);
    void wake(btHingeConstraint& hinge);
    static void dampSwing(btHingeConstraint& hinge, float drag, float seconds);

    World& world_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Collider*> colliders_;
    ColliderChanges changes_; // the colliders the next step looks at
    std::vector<Rigidbody*> bodies_;
    ChangeQueue<BodyPart> bodyChanges_; // the bodies the next step visits
    std::vector<BodyPart*> stepped_;
    std::vector<HingeJoint*> joints_;
    std::vector<WheelCollider*> wheels_;
    // Gathered anew as each step begins, so that the step's other passes visit only the bodies they concern.
    std::vector<Rigidbody*> riders_;  // bodies with triggers riding on them
    std::vector<Rigidbody*> drivers_; // bodies with wheels, or a vehicle still to drop
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t steps_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSerial_ = 1;
    bool bodiesChanged_ = false; // a body joined or left: every attachment is looked at again
    bool membersChanged_ = true; // a collider or body joined or left since the contacts were last read
};

} // namespace sw
