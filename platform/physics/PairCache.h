#pragma once

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <vector>

namespace sw {

// Bullet's hashed pair cache, with each object's pairs counted (in the object's second user index, which
// the world zeroes as the object joins) so that an object leaving finds its own pairs through the
// broadphase's trees instead of a walk over every pair: a whole scene of bodies resting on one ground leaves
// in linear time. The pairs are cleaned and removed in the very order Bullet's walks would take, so the
// simulation stays the same step for step; when the trees cannot account for every counted pair (one whose
// bounds have since parted, not yet cleaned up), Bullet's walk does it. The same search gives a step the
// pairs of the few objects awake in it.
class PairCache : public btHashedOverlappingPairCache {
public:
    // The broadphase whose trees hold the objects' bounds; set once, before any object joins.
    void searchIn(const btDbvtBroadphase& broadphase) { broadphase_ = &broadphase; }

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // How many pairs the object's proxy is in.
    static int pairsOf(const btBroadphaseProxy& proxy);
    // Appends where each pair of the objects stands in the pair array: through the trees, and one walk over
    // every pair for those they cannot account for, or for all of them when they are many. A pair of two of
    // them comes twice.
    void gather(const std::vector<btCollisionObject*>& objects, std::vector<int>& places);

private:
    static void count(btBroadphaseProxy& proxy, int change);
    static bool contains(const btBroadphasePair& pair, const btBroadphaseProxy* proxy);
    // The proxy's partners, found through the trees; false when they do not account for all its pairs.
    bool findPartners(btBroadphaseProxy& proxy, std::vector<btBroadphaseProxy*>& partners);
    // Where the proxy's pairs with its partners stand in the pair array now, lowest first; false when the
    // partners are not all its pairs.
    bool sortedPlaces(btBroadphaseProxy& proxy);
    // Appends where the proxy's pairs with `partners` stand; false, appending nothing, when one is missing.
    bool appendPlaces(btBroadphaseProxy& proxy, const std::vector<btBroadphaseProxy*>& partners,
                      std::vector<int>& places);
    // Appends where each pair of the proxy stands; false, appending nothing, when the trees do not account
    // for all its pairs.
    bool placesOf(btBroadphaseProxy& proxy, std::vector<int>& places);
    // Appends where each pair with one of the (sorted) proxies in it stands, in one walk over every pair.
    void scanPlaces(const std::vector<const btBroadphaseProxy*>& proxies, std::vector<int>& places);

    const btDbvtBroadphase* broadphase_ = nullptr;
    // The partners of the proxy whose pairs were last cleaned, kept for their removal that follows.
    const btBroadphaseProxy* found_ = nullptr;
    std::vector<btBroadphaseProxy*> partners_;
    std::vector<btBroadphaseProxy*> sought_;           // the partners placesOf() looks for
    std::vector<const btBroadphaseProxy*> unresolved_; // those gather() walks for
    std::vector<int> places_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

} // namespace sw
