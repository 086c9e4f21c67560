/*
 * Keeps colliders, bodies, wheels and hinges matched with their Bullet counterparts and runs the
 * fixed step. A step settles which body each collider and wheel belongs to, prepares changed
 * bodies, places riding triggers, syncs joints and vehicles, and lets Bullet step; then it reads
 * poses back and delivers contacts. Change lists drive the work: a part marked changed is looked
 * at in the next step. Joining mostly registers a component, while attaching to bodies and
 * building constraints wait for the step. Bodies and what hangs on them point at each other, so
 * both sides must be updated together.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BodyPart.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPart.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {

namespace {

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;

std::vector<const Transform*> ancestorsOf(const Transform& transform) {
    std::vector<const Transform*> chain;
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        chain.push_back(t);
    }
    return chain;
}

// Compares by identity and by length, so a chain that grew or shrank differs too: with two
// ancestors stored and one left, i ends at 1, not 2, and the answer is false.
bool sameAncestors(const Transform& transform, const std::vector<const Transform*>& chain) {
    std::size_t i = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent(), ++i) {
        if (i >= chain.size() || chain[i] != t) {
            return false;
        }
    }
    return i == chain.size();
}

} // namespace

Physics::Physics(World& world)
    : world_(world)
    , bullet_(std::make_unique<BulletWorld>())
    , contacts_(std::make_unique<ContactTracker>()) {}

Physics::~Physics() {
    // Everything normally left before; what did not lets go of Bullet now, while it is still there.
    for (HingeJoint* joint : joints_) {
        // Joints go before the bodies, because dropJoint() wakes both Bullet bodies and erases the
        // joint from the lists in their parts.
        dropJoint(*joint);
    }
    for (Rigidbody* body : bodies_) {
        body->part_.reset();
    }
    for (Collider* collider : colliders_) {
        collider->part_.reset();
        collider->serial_ = 0;
    }
}

void Physics::setGravity(Vec3 gravity) {
    if (!isFinite(gravity)) {
        world_.log().error("Physics: gravity must be finite");
        return;
    }
    if (gravity == gravity_) {
        return;
    }
    gravity_ = gravity;
    // Gravity reaches a body through prepare(), which runs for marked bodies only, so sleeping
    // ones have to be marked as well.
    for (Rigidbody* body : bodies_) {
        body->part_->markChanged();
    }
}

void Physics::step(float seconds) {
    // Counted before anything else, since steppedBodies() uses the number as this step's own mark.
    ++steps_;
    prepareColliders();
    riders_.clear();
    drivers_.clear();
    // A body asleep in Bullet that nothing changed would be prepared to what it already is: only the others
    // are visited.
    const std::vector<BodyPart*>& visits = bodyChanges_.take();
    for (BodyPart* part : visits) {
        part->prepare(gravity_, seconds);
        if (!part->triggers.empty()) {
            riders_.push_back(&part->owner);
        }
        if (part->drives()) {
            drivers_.push_back(&part->owner);
        }
    }
    // Done once the bodies are prepared, so that the triggers enter Bullet's step where their
    // bodies now are; done again after the step, because the bodies have moved and the overlaps
    // are collected from the new places.
    placeRidingTriggers();
    syncJoints(seconds);
    for (Rigidbody* body : drivers_) {
        body->part_->syncVehicle(seconds);
    }
    // Colliders, joints and vehicles must all be settled by now: what is marked after this point
    // waits for the next step.
    bullet_->step(seconds);
    // Whether any body fell asleep or woke, or anything joined or left, since the last step.
    bool sleepersChanged = std::exchange(membersChanged_, false);
    for (BodyPart* part : steppedBodies(visits)) {
        part->pushPose();
        const int state = part->body->getActivationState();
        part->turned = state != part->activation;
        // Remembers any change of activation state, whether falling asleep or waking, and feeds
        // the flag that collect() gets below.
        sleepersChanged = sleepersChanged || part->turned;
        part->activation = state;
        // Puts the body back on the change list for the next step; a body that needs no visit
        // drops out until something marks it.
        if (part->needsVisit()) {
            part->markChanged();
        }
    }
    for (Rigidbody* body : drivers_) {
        body->part_->readWheels(seconds);
    }
    placeRidingTriggers();
    bullet_->refreshContacts();
    contacts_->collect(bullet_->dispatcher(), bullet_->triggerPairs(), !sleepersChanged);
    contacts_->deliver();
}

// Gives the visited bodies plus those Bullet woke during the step, each once and, if any were
// added, sorted by slot. Stamping seenAt with the step's number avoids clearing flags: in step 7
// the visited parts carry 7, and an active part with another number is one that was woken.
const std::vector<BodyPart*>& Physics::steppedBodies(const std::vector<BodyPart*>& visited) {
    // What was asleep and unchanged as the step began and is awake now was woken by Bullet, in an island with
    // a body that was awake.
    stepped_.assign(visited.begin(), visited.end());
    for (BodyPart* part : visited) {
        part->seenAt = steps_;
    }
    const std::size_t before = stepped_.size();
    for (Rigidbody* body : bodies_) {
        BodyPart& part = *body->part_;
        if (part.seenAt != steps_ && part.body->isActive()) {
            part.seenAt = steps_;
            stepped_.push_back(&part);
        }
    }
    if (stepped_.size() != before) {
        std::sort(stepped_.begin(), stepped_.end(),
                  [](const BodyPart* a, const BodyPart* b) { return a->slot < b->slot; });
    }
    return stepped_;
}

// How far the world's time has run past the last physics step, as a share of one step. With a
// fixed step of 0.02 s, 100 steps done and a time of 2.005 s it gives 0.25. The subtraction is
// made in double because a float would lose the small remainder at large times.
float Physics::drawShare() const {
    const double ahead = world_.time().time() - static_cast<double>(steps_) * Time::fixedStep;
    return std::clamp(static_cast<float>(ahead / Time::fixedStep), 0.0f, 1.0f);
}

void Physics::listenerJoined() {
    // Makes the next step tell collect() that something changed, even if no body falls asleep or
    // wakes.
    membersChanged_ = true;
    contacts_->listenerJoined();
}

// --- joining and leaving -----------------------------------------------------------------------------------

void Physics::add(Collider& collider) {
    if (collider.part_) {
        return;
    }
    membersChanged_ = true;
    // The id is given once and survives leaving and coming back, while the serial below is new for
    // each stay, so that contacts of an earlier stay are not mistaken for this one's.
    if (collider.id_ == 0) {
        collider.id_ = nextId_++;
    }
    collider.serial_ = nextSerial_++;
    collider.part_ = std::make_unique<ColliderPart>(collider, *bullet_, changes_);
    collider.part_->slot = colliders_.size();
    // A new part is unresolved; the mark makes the next prepareColliders() find its body and build
    // what it needs.
    collider.part_->markChanged();
    colliders_.push_back(&collider);
}

void Physics::remove(Collider& collider) {
    if (!collider.part_) {
        return;
    }
    membersChanged_ = true;
    // Detaching needs the part, and forgetting the contacts needs the serial, so both come before
    // either is cleared.
    detach(collider);
    contacts_->forget(collider.serial_);
    collider.serial_ = 0;
    const std::size_t slot = collider.part_->slot;
    // The last collider takes the freed slot, which keeps removal constant in time: removing slot
    // 1 of 4 moves the one from slot 3 to 1. When the collider is itself the last, it is just
    // written over itself.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->part_->slot = slot;
    colliders_.pop_back();
    collider.part_.reset();
}

void Physics::add(Rigidbody& body) {
    if (body.part_) {
        return;
    }
    membersChanged_ = true;
    body.part_ = std::make_unique<BodyPart>(body, *bullet_, bodyChanges_);
    body.part_->slot = bodies_.size();
    // Identifies this stay of the body; a joint compares it with restConnected_ to tell whether
    // its rest pose was measured against the same stay.
    body.part_->serial = nextSerial_++;
    bodies_.push_back(&body);
    // A new body may take over colliders and wheels below it whose own transforms did not change,
    // so the next step looks at all of them.
    bodiesChanged_ = true;
}

// Cuts every link to the body's part before destroying it. The joints are walked in a copy of the
// list, because dropJoint() erases from the original.
void Physics::remove(Rigidbody& body) {
    if (!body.part_) {
        return;
    }
    membersChanged_ = true;
    // A joint's rest measured against this body is measured again when it comes back: its next stay has
    // another serial.
    for (const std::vector<HingeJoint*> holding = body.part_->joints; HingeJoint * joint : holding) {
        // Must be asked before dropJoint(), which clears boundConnected_. A joint sitting on this
        // body itself is not marked lost.
        if (joint->boundConnected_ == &body) {
            joint->lostConnected_ = true;
        }
        dropJoint(*joint);
    }
    // Its colliders and wheels become static until the next step finds them a body again.
    BodyPart& part = *body.part_;
    for (Collider* trigger : part.triggers) {
        trigger->part_->removeObject();
    }
    for (auto* list : {&part.triggers, &part.solids}) {
        for (Collider* collider : *list) {
            // With the body cleared here, a later detach() of the collider does not reach for the
            // destroyed part, and resolved = false has it attached afresh.
            collider->part_->body = nullptr;
            collider->part_->resolved = false;
        }
    }
    for (WheelCollider* wheel : part.wheels) {
        wheel->body_ = nullptr;
        wheel->resolved_ = false;
        wheel->grounded_ = false;
        wheel->rpm_ = 0.0f;
        wheel->pose_.reset();
    }
    contacts_->forget(body);
    const std::size_t slot = part.slot;
    bodies_[slot] = bodies_.back();
    bodies_[slot]->part_->slot = slot;
    bodies_.pop_back();
    body.part_.reset();
    bodiesChanged_ = true;
}

void Physics::add(HingeJoint& joint) {
    if (joint.joined_) {
        return;
    }
    joint.joined_ = true;
    // The constraint is built by syncJoints() in a later step, once both bodies are known to be in
    // the physics.
    joints_.push_back(&joint);
}

void Physics::remove(HingeJoint& joint) {
    if (!joint.joined_) {
        return;
    }
    dropJoint(joint);
    std::erase(joints_, &joint);
    joint.joined_ = false;
}

void Physics::add(WheelCollider& wheel) {
    if (wheel.joined_) {
        return;
    }
    wheel.joined_ = true;
    wheel.resolved_ = false;
    wheels_.push_back(&wheel);
}

void Physics::remove(WheelCollider& wheel) {
    if (!wheel.joined_) {
        return;
    }
    detach(wheel);
    std::erase(wheels_, &wheel);
    wheel.joined_ = false;
}

// --- which body each collider and wheel belongs to ---------------------------------------------------------

Rigidbody* Physics::nearestBody(const Transform& transform) {
    // The search starts at the object itself and passes over bodies that are not in the physics,
    // so a collider falls to the next body further up.
    for (const Transform* t = &transform; t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->inPhysics()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Physics::prepareColliders() {
    const bool everything = std::exchange(bodiesChanged_, false);
    // Each collider's object is visited at most once a step. A body joining or leaving may change what any
    // collider belongs to, so then every one is looked at; otherwise only those whose transform chain or
    // fields changed, or that were left unsettled.
    if (everything) {
        // Cleared before the loop, not after it: look() marks parts that remain unsettled, and
        // those marks must last until the next step.
        changes_.clear();
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            look(*colliders_[i], true);
        }
    } else {
        for (ColliderPart* part : changes_.take()) {
            look(part->collider, false);
        }
    }
    // Wheels have no change list; each is asked every step, which costs a walk up its ancestors
    // while nothing changed.
    for (WheelCollider* wheel : wheels_) {
        resolve(*wheel, everything);
    }
}

void Physics::look(Collider& collider, bool everything) {
    ColliderPart& part = *collider.part_;
    const Transform& transform = collider.transform();
    // A transform chain whose change counts stood still still has the same transforms above it, so it still
    // belongs to the same body.
    bool moved = part.watch.changed(transform);
    if (everything || moved || !part.resolved || part.trigger != collider.isTrigger()) {
        resolve(collider, everything);
        // The watch is asked first so that it is consulted even when moved is already true.
        moved = part.watch.changed(transform) || moved; // attached afresh: placed afresh
    }
    // The comparison of shapes catches edited fields, which leave the transform's change counts
    // alone.
    if (moved || !(collider.shape() == part.spec)) {
        syncShape(collider);
        // Only objects without a body are placed here; triggers on a body are placed by
        // placeRidingTriggers(), since they move with it.
        if (part.object && !part.body) {
            part.place(placementOf(collider));
        }
        if (part.body && !part.object) {
            part.body->part_->posesStale = true; // where it sits in the compound is looked at again
            part.body->part_->markChanged();
        }
    }
    if (unsettled(collider)) {
        part.markChanged();
    }
}

bool Physics::unsettled(const Collider& collider) {
    const ColliderPart& part = *collider.part_;
    // A solid's new shape waits for its body's compound; a shape that cannot be built stays unsettled.
    return !part.resolved || part.trigger != collider.isTrigger() || !(collider.shape() == part.spec);
}

// Finds the collider's body again and attaches it only if the body or the trigger flag changed. An
// unchanged chain of ancestors settles it early, except when a body joined or left, for then the
// answer can differ under the same chain.
void Physics::resolve(Collider& collider, bool everything) {
    ColliderPart& part = *collider.part_;
    const bool same = part.resolved && part.trigger == collider.isTrigger();
    if (!everything && same && sameAncestors(collider.transform(), part.ancestors)) {
        return;
    }
    // A plane takes no body even when one is above it, so the ground stays static.
    const bool ground = collider.shape().kind == ShapeSpec::Kind::Plane;
    Rigidbody* body = ground ? nullptr : nearestBody(collider.transform());
    // Moved to another parent but under the same body: the Bullet side stays as it is and only the
    // remembered chain is renewed.
    if (same && body == part.body) {
        part.ancestors = ancestorsOf(collider.transform());
        return;
    }
    detach(collider);
    attach(collider, body);
}

void Physics::resolve(WheelCollider& wheel, bool everything) {
    if (!everything && wheel.resolved_ && sameAncestors(wheel.transform(), wheel.ancestors_)) {
        return;
    }
    Rigidbody* body = nearestBody(wheel.transform());
    // A wheel that found no body also counts as resolved, with a null body, so attach() does not
    // log its error again each step.
    if (wheel.resolved_ && body == wheel.body_) {
        wheel.ancestors_ = ancestorsOf(wheel.transform());
        return;
    }
    detach(wheel);
    attach(wheel, body);
}

// Joins the collider to its body or to the world. A solid on a body becomes part of that body's
// compound and gets no object of its own; a trigger, or anything without a body, gets its own
// Bullet object.
void Physics::attach(Collider& collider, Rigidbody* body) {
    ColliderPart& part = *collider.part_;
    part.watch.forget(); // placed afresh
    part.body = body;
    part.trigger = collider.isTrigger();
    part.resolved = true;
    part.ancestors = ancestorsOf(collider.transform());
    if (body) {
        body->part_->markChanged();
    }
    if (body && !part.trigger) {
        body->part_->solids.push_back(&collider);
        body->part_->shapeStale = true;
        return;
    }
    const ShapeSpec spec = collider.shape();
    const Vec3 scale = collider.transform().lossyScale();
    // Built before placementOf() is called below, which reads the part's spec to recognise a
    // plane.
    if (part.shapeDiffers(spec, scale)) {
        part.buildShape(spec, scale);
    }
    BodyPart* rider = body ? body->part_.get() : nullptr;
    if (rider) {
        rider->triggers.push_back(&collider);
    }
    part.makeObject(rider, placementOf(collider));
}

void Physics::detach(Collider& collider) {
    ColliderPart& part = *collider.part_;
    if (part.body) {
        BodyPart& rider = *part.body->part_;
        rider.markChanged();
        // The part's object, not isTrigger(), tells which list holds the collider, as the flag may
        // have been switched since it was attached. So this must come before removeObject().
        if (part.object) {
            std::erase(rider.triggers, &collider);
        } else {
            rider.dropSolid(collider);
        }
    }
    part.removeObject();
    part.body = nullptr;
    part.resolved = false;
}

void Physics::attach(WheelCollider& wheel, Rigidbody* body) {
    wheel.body_ = body;
    wheel.resolved_ = true;
    wheel.ancestors_ = ancestorsOf(wheel.transform());
    if (body) {
        body->part_->wheels.push_back(&wheel);
        // The vehicle is put together from the list of wheels, so a change to the list makes it
        // stale; the mark brings the body into the next round of preparation.
        body->part_->vehicleStale = true;
        body->part_->markChanged();
    } else {
        world_.log().error(wheel.gameObject().path() +
                           ": WheelCollider needs a Rigidbody on its object or above");
    }
}

void Physics::detach(WheelCollider& wheel) {
    if (wheel.body_) {
        BodyPart& part = *wheel.body_->part_;
        std::erase(part.wheels, &wheel);
        part.vehicleStale = true;
        part.markChanged();
    }
    wheel.body_ = nullptr;
    wheel.resolved_ = false;
    // The readings belong to the old body's vehicle and would otherwise outlive it.
    wheel.grounded_ = false;
    wheel.rpm_ = 0.0f;
    wheel.pose_.reset();
}

// --- shapes and poses --------------------------------------------------------------------------------------

void Physics::syncShape(Collider& collider) {
    ColliderPart& part = *collider.part_;
    const ShapeSpec spec = collider.shape();
    const Vec3 scale = collider.transform().lossyScale();
    if (!part.shapeDiffers(spec, scale)) {
        return;
    }
    if (!part.object) {
        if (part.body) {
            part.body->part_->shapeStale = true; // the new shape goes in with the body's new compound
            part.body->part_->markChanged();
        }
        return;
    }
    // Copied before the object goes, so that the new shape appears where the old one stood until
    // it is next placed.
    const Pose pose = part.placed;
    const BodyPart* rider = part.body ? part.body->part_.get() : nullptr;
    part.removeObject();
    part.buildShape(spec, scale);
    part.makeObject(rider, pose);
}

Pose Physics::placementOf(const Collider& collider) {
    const ColliderPart& part = *collider.part_;
    if (part.body) {
        // Starts from the body's pose in the physics, and takes only the collider's place relative
        // to the body from the transforms.
        return part.body->part_->objectPose() * poseIn(collider.transform(), part.body->transform()) *
               part.centerOffset();
    }
    const Pose pose = worldPose(collider.transform()) * part.centerOffset();
    if (part.spec.kind == ShapeSpec::Kind::Plane) {
        // An endless level plane is fully given by its height, so sideways position and rotation
        // are dropped: an unscaled, unrotated object at (5, 2, 3) with center.y 0.5 gives (0, 2.5,
        // 0).
        return {{0.0f, pose.position.y, 0.0f}, Quat::identity()};
    }
    return pose;
}

void Physics::placeRidingTriggers() {
    for (Rigidbody* body : riders_) {
        for (Collider* trigger : body->part_->triggers) {
            trigger->part_->place(placementOf(*trigger));
        }
    }
}

// --- joints ------------------------------------------------------------------------------------------------

void Physics::syncJoints(float seconds) {
    for (HingeJoint* joint : joints_) {
        Rigidbody* body = joint->getComponent<Rigidbody>();
        Rigidbody* connected = joint->connectedBody.get();
        // Without this a joint whose partner left would look like one meant for the world, since
        // connectedBody is empty in both cases.
        if (joint->lostConnected_ && !connected) {
            continue;
        }
        joint->lostConnected_ = false;
        const bool ready =
            body && body->inPhysics() && connected != body && (!connected || connected->inPhysics());
        if (!ready) {
            // Only a wrong setup is reported, and once; a body that is merely out of the physics
            // for now just leaves the joint undone.
            if (!joint->complained_ && (!body || connected == body)) {
                world_.log().error(
                    joint->gameObject().path() +
                    ": HingeJoint needs a Rigidbody on its object, other than its connectedBody");
                joint->complained_ = true;
            }
            dropJoint(*joint);
            continue;
        }
        const std::uint64_t versions[2] = {body->part_->frameVersion,
                                           connected ? connected->part_->frameVersion : 0};
        // The constraint holds references to the Bullet bodies and frames measured from their
        // centres of mass, so other bodies or a new frameVersion mean building it again.
        if (joint->constraint_ &&
            (joint->boundBody_ != body || joint->boundConnected_ != connected ||
             versions[0] != joint->boundVersions_[0] || versions[1] != joint->boundVersions_[1])) {
            dropJoint(*joint);
        }
        if (!joint->constraint_) {
            buildJoint(*joint, *body, connected);
        }
        btHingeConstraint& hinge = *joint->constraint_;
        wakeIfRetuned(*joint);
        // A kinematic side does not share a sleeping island with the other: when it moves, it wakes it.
        if (body->part_->moved || (connected && connected->part_->moved)) {
            wake(hinge);
        }
        if (joint->useLimits) {
            const float a = joint->minAngle * degToRad;
            const float b = joint->maxAngle * degToRad;
            // Sorted because Bullet takes low above high as no limit: a minAngle of 30 and a
            // maxAngle of -10 still limit the hinge to -10 to 30 degrees.
            hinge.setLimit(std::min(a, b), std::max(a, b));
        } else {
            hinge.setLimit(1.0f, -1.0f); // low above high: free
        }
        if (joint->useMotor) {
            // Bullet wants the largest impulse per step, not a torque: 200 newton metres over 0.02
            // s become 4. A negative force counts as none.
            hinge.enableAngularMotor(true, joint->targetVelocity * degToRad,
                                     std::max(joint->motorForce, 0.0f) * seconds);
            // Keeps the body awake while the motor is on, as a sleeping body would not be driven.
            body->part_->body->activate(true);
        } else {
            dampSwing(hinge, body->angularDrag(), seconds);
        }
    }
}

void Physics::buildJoint(HingeJoint& joint, Rigidbody& body, Rigidbody* connected) {
    BodyPart& a = *body.part_;
    Vec3 axis = joint.axis.normalized();
    if (axis == Vec3::zero()) {
        if (!joint.complained_) {
            world_.log().error(joint.gameObject().path() + ": HingeJoint axis must not be zero; using x");
            joint.complained_ = true;
        }
        axis = Vec3::right();
    }
    // Bullet hinges turn about the z axis of their frames.
    const Pose hinge{scale(body.transform().lossyScale(), joint.anchor),
                     Quat::fromToRotation(Vec3::forward(), axis)};
    const Pose objectA = a.objectPose();
    const std::uint64_t against = connected ? connected->part_->serial : 0;
    // The rest pose outlives the constraint, so a rebuild in mid-swing keeps the same zero angle;
    // it is measured again only for another partner or another stay of the same one.
    if (!joint.rest_ || joint.restConnected_ != against) {
        joint.rest_ = connected ? connected->part_->objectPose().inverse() * objectA : objectA;
        joint.restConnected_ = against;
    }
    // Bullet measures frames from the centre of mass: an anchor at height 1 on a body whose centre
    // of mass is at 0.25 lies at 0.75.
    const btTransform frameA = toBt(Pose{-a.centerOfMass, {}} * hinge);
    if (connected) {
        BodyPart& b = *connected->part_;
        // The rest pose carries the hinge into the connected body's space, so the two frames
        // coincide at rest and the angle there is zero.
        const btTransform frameB = toBt(Pose{-b.centerOfMass, {}} * *joint.rest_ * hinge);
        joint.constraint_ = std::make_unique<btHingeConstraint>(*a.body, *b.body, frameA, frameB);
    } else {
        const btTransform frameB = toBt(*joint.rest_ * hinge);
        joint.constraint_ =
            std::make_unique<btHingeConstraint>(*a.body, btTypedConstraint::getFixedBody(), frameA, frameB);
    }
    // The second argument turns off collisions between the two linked bodies; a joint to the world
    // leaves collisions alone.
    bullet_->world().addConstraint(joint.constraint_.get(), connected != nullptr);
    // Listed on both bodies, so that whichever leaves first finds the joint and drops it.
    a.joints.push_back(&joint);
    if (connected) {
        connected->part_->joints.push_back(&joint);
    }
    joint.boundBody_ = &body;
    joint.boundConnected_ = connected;
    joint.boundVersions_[0] = a.frameVersion;
    joint.boundVersions_[1] = connected ? connected->part_->frameVersion : 0;
}

void Physics::wakeIfRetuned(HingeJoint& joint) {
    const float tuned[6] = {joint.useLimits ? 1.0f : 0.0f, joint.minAngle,       joint.maxAngle,
                            joint.useMotor ? 1.0f : 0.0f,  joint.targetVelocity, joint.motorForce};
    if (std::equal(std::begin(tuned), std::end(tuned), std::begin(joint.tuned_))) {
        return;
    }
    std::copy(std::begin(tuned), std::end(tuned), std::begin(joint.tuned_));
    // A sleeping body would not respond to new limits or a new motor setting.
    wake(*joint.constraint_);
}

void Physics::dampSwing(btHingeConstraint& hinge, float drag, float seconds) {
    // A body's own angular damping hardly slows a swing about a pivot away from its middle, so its
    // angularDrag works on the swing itself: the hinge's motor, aiming at a standstill, takes out that share
    // of the swing per step and no more.
    btRigidBody& body = hinge.getRigidBodyA();
    // Column 2 is the z axis of the hinge's frame, the line Bullet turns about, brought into world
    // space.
    const btVector3 axis =
        body.getWorldTransform().getBasis() * hinge.getFrameOffsetA().getBasis().getColumn(2);
    const btVector3 pivot = body.getWorldTransform() * hinge.getFrameOffsetA().getOrigin();
    const btScalar turning =
        (body.getAngularVelocity() - hinge.getRigidBodyB().getAngularVelocity()).dot(axis);
    const btScalar spin = axis.dot(body.getInvInertiaTensorWorld() * axis);
    // No drag, or a body that cannot turn or move: the motor is switched off, which also keeps
    // zeros out of the divisions below.
    if (!(drag > 0) || spin <= 0 || body.getInvMass() <= 0) {
        hinge.enableAngularMotor(false, 0.0f, 0.0f);
        return;
    }
    const btScalar reach = (body.getCenterOfMassPosition() - pivot).cross(axis).length();
    // The parallel axis rule: inertia about the middle plus mass times the squared distance to the
    // hinge line. With 2 about the middle, a mass of 10 and a reach of 1.5 it is 2 + 2.25 * 10 =
    // 24.5.
    const btScalar inertia = 1.0f / spin + reach * reach / body.getInvMass();
    // Stays below 1 however large the drag, so the swing is never reversed: a drag of 0.5 over
    // 0.02 s takes 1 - 1 / 1.01, about one percent.
    const btScalar share = 1.0f - 1.0f / (1.0f + drag * seconds);
    hinge.enableAngularMotor(true, 0.0f, share * inertia * std::fabs(turning));
}

void Physics::wake(btHingeConstraint& hinge) {
    hinge.getRigidBodyA().activate();
    // For a hinge to the world this is Bullet's fixed body, which is static, so activating it does
    // nothing.
    hinge.getRigidBodyB().activate();
}

void Physics::dropJoint(HingeJoint& joint) {
    if (!joint.constraint_) {
        return;
    }
    // What hung on the joint falls, swings free or follows its other joints.
    wake(*joint.constraint_);
    // The world keeps a bare pointer to the constraint, so it must be taken out before it is
    // destroyed. The joint's rest_ is left alone for a later rebuild.
    bullet_->world().removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
    for (Rigidbody* held : {joint.boundBody_, joint.boundConnected_}) {
        if (held) {
            std::erase(held->part_->joints, &joint);
        }
    }
    joint.boundBody_ = nullptr;
    joint.boundConnected_ = nullptr;
}

} // namespace sw
