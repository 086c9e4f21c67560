/*
 * Filters the broadphase's pair notices down to those where at least one object's owner is a
 * trigger, and holds them in an unordered list. The add and remove calls for a pair must see the
 * same trigger flag, since both filter by it.
 */
#include "platform/physics/TriggerPairs.h"

#include "platform/physics/BulletOwner.h"

#include <algorithm>

namespace sw {

namespace {
// An object without an owner counts as no trigger.
bool isTrigger(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
    return owner && owner->trigger;
}
} // namespace

bool TriggerPairs::hasTrigger(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return isTrigger(a) || isTrigger(b);
}

btBroadphasePair* TriggerPairs::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    if (hasTrigger(*proxy0, *proxy1)) {
        pairs_.emplace_back(proxy0, proxy1);
    }
    return nullptr;
}

void* TriggerPairs::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                          btDispatcher*) {
    if (!hasTrigger(*proxy0, *proxy1)) {
        return nullptr;
    }
    // The two proxies may come in the other order than when they were added.
    const auto found = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& pair) {
        return (pair.first == proxy0 && pair.second == proxy1) ||
               (pair.first == proxy1 && pair.second == proxy0);
    });
    if (found != pairs_.end()) {
        *found = pairs_.back();
        // The last pair has filled the gap, so nothing is shifted, but the order of the list
        // changes.
        pairs_.pop_back();
    }
    return nullptr;
}

// Compares pointers only, without reading the proxy's object or its trigger flag.
void TriggerPairs::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == proxy || pair.second == proxy; });
}

} // namespace sw
