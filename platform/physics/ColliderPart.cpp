/*
 * Turns a collider's ShapeSpec and world scale into a Bullet shape, and manages the separate
 * collision object that static scenery and triggers use. buildShape() has to run before
 * makeObject(), which hands Bullet a raw pointer to the shape, and place() needs an object already
 * made. Changes are only queued here, through markChanged().
 */
#include "platform/physics/ColliderPart.h"

#include "platform/physics/BodyPart.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderChanges.h"
#include "platform/Transform.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// Below this a shape is too thin for the collision margins to work.
constexpr float minExtent = 0.001f;
constexpr float defaultMargin = 0.04f;
constexpr float sceneryFriction = 0.6f;

Vec3 magnitude(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

std::unique_ptr<btCollisionShape> makeBox(Vec3 size) {
    const float smallest = std::min({size.x, size.y, size.z}) * 0.5f;
    auto box = std::make_unique<btBoxShape>(toBt(size * 0.5f));
    // The margin must stay well inside the half extents: a shortest side of 0.1 gives 0.05 * 0.2 =
    // 0.01, while a side of 1 would give 0.1 and is capped at 0.04.
    box->setMargin(std::min(defaultMargin, smallest * 0.2f));
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, int direction) {
    // Bullet counts only the straight part between the caps: height 2 with radius 0.5 leaves 1,
    // and height 0.8 is clamped to 0, a sphere.
    const float cylinder = std::max(height - 2 * radius, 0.0f);
    switch (direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

} // namespace

ColliderPart::ColliderPart(Collider& collider, BulletWorld& bullet, ColliderChanges& changes)
    : collider(collider)
    , bullet(bullet)
    , changes(changes) {
    collider.transform().addListener(*this);
}

// Listening stops before the part leaves the queue, so no transform change can queue it again
// while it is being destroyed.
ColliderPart::~ColliderPart() {
    collider.transform().removeListener(*this);
    changes.drop(*this);
    removeObject();
}

void ColliderPart::markChanged() {
    changes.add(*this);
}

bool ColliderPart::shapeDiffers(const ShapeSpec& wanted, Vec3 wantedScale) const {
    return !shape || !(wanted == spec) || !(wantedScale == scale);
}

void ColliderPart::buildShape(const ShapeSpec& wanted, Vec3 wantedScale) {
    spec = wanted;
    scale = wantedScale;
    // A mirrored scale gives the same size as a positive one.
    const Vec3 s = magnitude(wantedScale);
    bool bad = false;
    // Zero, negative or non-finite sizes are flagged and replaced; a tiny valid one, such as
    // 0.0002, is raised to minExtent without an error.
    auto extent = [&](float value) {
        if (!isPositiveFinite(value)) {
            bad = true;
            return minExtent;
        }
        return std::max(value, minExtent);
    };
    switch (wanted.kind) {
    case ShapeSpec::Kind::Box:
        shape =
            makeBox({extent(wanted.size.x * s.x), extent(wanted.size.y * s.y), extent(wanted.size.z * s.z)});
        break;
    case ShapeSpec::Kind::Sphere:
        // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 3, 2)
        // becomes 1.5.
        shape = std::make_unique<btSphereShape>(extent(wanted.radius * std::max({s.x, s.y, s.z})));
        break;
    case ShapeSpec::Kind::Capsule: {
        int axis = wanted.direction;
        if (axis < 0 || axis > 2) {
            bad = true;
            axis = 1;
        }
        const float along = s[axis];
        // The two axes across the long one, wrapping round: for axis 2 they are 0 and 1. With axis
        // 1 and scale (2, 3, 1), the height grows by 3 and the radius by 2.
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float radius = extent(wanted.radius * across);
        float height = wanted.height * along;
        if (!std::isfinite(height) || height < 0) {
            bad = true;
            height = 0;
        }
        shape = makeCapsule(radius, height, axis);
        break;
    }
    case ShapeSpec::Kind::Plane:
        shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
        break;
    }
    if (bad) {
        collider.world().log().error(describe() +
                                     ": shape sizes must be positive numbers (and direction 0, 1 "
                                     "or 2); using the smallest usable shape");
    }
}

Pose ColliderPart::centerOffset() const {
    // Unlike the sizes, the offset keeps the sign of the scale, so mirroring moves the centre to
    // the other side.
    return {sw::scale(scale, spec.center), Quat::identity()};
}

void ColliderPart::makeObject(const BodyPart* rider, const Pose& pose) {
    removeObject();
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setFriction(sceneryFriction);
    owner = BulletOwner{};
    owner.collider = &collider;
    owner.body = rider ? &rider->owner : nullptr;
    owner.rider = rider ? &rider->role : nullptr;
    owner.trigger = trigger;
    // Bullet keeps this address, so the part must not move in memory while the object exists.
    object->setUserPointer(&owner);
    int flags = object->getCollisionFlags();
    if (trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (!rider) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    object->setCollisionFlags(flags);
    // Triggers stay awake so that they notice sleeping bodies inside them.
    object->forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object->setWorldTransform(toBt(pose));
    placed = pose;
    bullet.world().addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter);
}

void ColliderPart::removeObject() {
    if (!object) {
        return;
    }
    // Must come before the removal, which destroys the broadphase bounds this call records.
    bullet.wakeWhenGone(*object);
    bullet.world().removeCollisionObject(object.get());
    object.reset();
}

void ColliderPart::place(const Pose& pose) {
    if (pose == placed) {
        return;
    }
    // Done before the move, because the search uses the object's old bounds.
    if (!trigger && !body) {
        bullet.wakeTouching(*object); // scenery moved away under what rested on it
    }
    object->setWorldTransform(toBt(pose));
    // The world does not refresh the bounds of resting or static objects by itself, so without
    // this the broadphase would keep finding the object at its old place.
    bullet.world().updateSingleAabb(object.get());
    placed = pose;
}

std::string ColliderPart::describe() const {
    return collider.gameObject().path() + " " + collider.typeName();
}

} // namespace sw
