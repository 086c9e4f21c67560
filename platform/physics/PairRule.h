#pragma once

#include "platform/physics/BulletOwner.h"

#include <btBulletCollisionCommon.h>

namespace sw {

// Which pairs of collision objects Bullet looks at. Two solids meet when at least one of them is a moving
// (non-kinematic) body. A pair with a trigger in it counts when one side moves with a rigid body (kinematic
// too) or both sides are triggers: a trigger volume notices a machine driving through, but not the static
// scenery it is built into. Colliders of one body never meet each other.
class PairRule : public btOverlapFilterCallback {
public:
    static bool meets(const BulletOwner& a, const BulletOwner& b);
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

} // namespace sw
