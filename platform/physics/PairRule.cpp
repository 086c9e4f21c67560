/*
 * Decides in the broadphase which objects may pair, by reading the BulletOwner behind each proxy
 * and applying meets() to the two.
 */
#include "platform/physics/PairRule.h"

namespace sw {

bool PairRule::meets(const BulletOwner& a, const BulletOwner& b) {
    // Two bodiless objects both hold null here, which must not count as sharing a body.
    if (a.body && a.body == b.body) {
        return false;
    }
    if (!a.trigger && !b.trigger) {
        return a.dynamic || b.dynamic;
    }
    return a.body || b.body || (a.trigger && b.trigger);
}

bool PairRule::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    const auto* ownerA = static_cast<const BulletOwner*>(first->getUserPointer());
    const auto* ownerB = static_cast<const BulletOwner*>(second->getUserPointer());
    if (!ownerA || !ownerB) {
        return false;
    }
    return meets(*ownerA, *ownerB);
}

} // namespace sw
