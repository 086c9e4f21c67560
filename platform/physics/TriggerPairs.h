#pragma once

#include <btBulletCollisionCommon.h>
#include <utility>
#include <vector>

namespace sw {

// The broadphase's candidate pairs that have a trigger in them, kept as the broadphase adds and removes
// pairs, so that reading the triggers' overlaps does not walk every resting pair of the site.
class TriggerPairs final : public btOverlappingPairCallback {
public:
    using Pair = std::pair<btBroadphaseProxy*, btBroadphaseProxy*>;

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    static bool hasTrigger(const btBroadphaseProxy& a, const btBroadphaseProxy& b);

    std::vector<Pair> pairs_;
};

} // namespace sw
