#pragma once

#include "platform/physics/BulletOwner.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ShapeSpec.h"
#include "platform/physics/TransformWatch.h"
#include "platform/TransformListener.h"

#include <btBulletCollisionCommon.h>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace sw {

class BodyPart;
class BulletWorld;
class Collider;
class ColliderChanges;
class Transform;

// The Bullet side of a collider while it is in the physics: its shape, and an object of its own unless it is
// a solid part of a body's compound. It listens to its collider's transform, and queues itself for the next
// step's look whenever that transform or the collider's fields change.
class ColliderPart final : public TransformListener {
public:
    static constexpr std::size_t notQueued = std::numeric_limits<std::size_t>::max();

    ColliderPart(Collider& collider, BulletWorld& bullet, ColliderChanges& changes);
    ColliderPart(const ColliderPart&) = delete;
    ColliderPart& operator=(const ColliderPart&) = delete;
    ~ColliderPart();

    void transformChanged() override { markChanged(); }
    // The next step looks at this collider again.
    void markChanged();

    bool shapeDiffers(const ShapeSpec& spec, Vec3 scale) const;
    // A new shape replaces the old one: whoever used the old one must have let go of it.
    void buildShape(const ShapeSpec& spec, Vec3 scale);
    // Where the shape sits on its object: the center, scaled.
    Pose centerOffset() const;
    // An object of its own at `pose`: static scenery, or a trigger riding on `rider`.
    void makeObject(const BodyPart* rider, const Pose& pose);
    void removeObject();
    void place(const Pose& pose);

    // What every step looks at comes first, so that a look at scenery that stayed put reads as little as can
    // be.
    Rigidbody* body = nullptr; // the body it is part of
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool trigger = false;                    // as it was built
    bool resolved = false;                   // attached to its body (or to none) since the last change
    ShapeSpec spec;                          // what the shape was built from
    TransformWatch watch;                    // on its transform, for scenery that stays put
    std::vector<const Transform*> ancestors; // at the last attachment
    Collider& collider;
    BulletWorld& bullet;
    ColliderChanges& changes;
    BulletOwner owner;
    Vec3 scale;
    // Own object: its world pose. Compound part: its pose in the body's object.
    Pose placed;
    std::size_t slot = 0;             // in the physics' list of colliders
    std::size_t queuedAt = notQueued; // in the changes waiting for the next step

private:
    std::string describe() const;
};

} // namespace sw
