/*
 * Keeps a running pair count on each collision object as pairs come and go, and uses it to tell
 * whether a search of the broadphase's trees found all of a proxy's partners. Where the count and
 * the search agree, a proxy's pairs are reached by index; where they differ, the base class walks
 * the whole array. Cleaning a proxy leaves its partners behind for the removal that follows, and a
 * pair added in between discards them.
 */
#include "platform/physics/PairCache.h"

#include <algorithm>

namespace sw {

namespace {
// Each leaf whose bounds meet the proxy's, and that shares a pair with it.
struct PartnerSearch : btDbvt::ICollide {
    PartnerSearch(btOverlappingPairCache& cache, btBroadphaseProxy& self,
                  std::vector<btBroadphaseProxy*>& found)
        : cache(cache)
        , self(self)
        , found(found) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        // Meeting bounds alone do not make a pair, as the filter may have refused it, so the hash
        // table decides. The proxy's own leaf meets itself and is skipped.
        if (other != &self && cache.findPair(&self, other)) {
            found.push_back(other);
        }
    }
    btOverlappingPairCache& cache;
    btBroadphaseProxy& self;
    std::vector<btBroadphaseProxy*>& found;
};
} // namespace

int PairCache::pairsOf(const btBroadphaseProxy& proxy) {
    return static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex2();
}

void PairCache::count(btBroadphaseProxy& proxy, int change) {
    auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
    object->setUserIndex2(object->getUserIndex2() + change);
}

bool PairCache::contains(const btBroadphasePair& pair, const btBroadphaseProxy* proxy) {
    return pair.m_pProxy0 == proxy || pair.m_pProxy1 == proxy;
}

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    // The base call returns an existing pair as readily as a new one, and null for a filtered one,
    // so growth of the array is what shows that a pair was added and must be counted.
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
    if (getNumOverlappingPairs() != before) {
        found_ = nullptr;
        count(*a, 1);
        count(*b, 1);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    // Null comes back both for a missing pair and for one without user data, so the size is
    // compared here too.
    void* data = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
    if (getNumOverlappingPairs() != before) {
        count(*a, -1);
        count(*b, -1);
    }
    return data;
}

bool PairCache::findPartners(btBroadphaseProxy& proxy, std::vector<btBroadphaseProxy*>& partners) {
    partners.clear();
    const btDbvtNode* leaf = static_cast<btDbvtProxy&>(proxy).leaf;
    if (!broadphase_ || !leaf) {
        return false;
    }
    PartnerSearch search(*this, proxy, partners);
    // Bullet keeps moving and settled proxies in two trees, and a partner may be in either.
    for (const btDbvt& tree : broadphase_->m_sets) {
        if (tree.m_root) {
            tree.collideTVNoStackAlloc(tree.m_root, leaf->volume, stack_, search);
        }
    }
    // A proxy has one leaf, so no partner is found twice. With 5 pairs counted and 4 partners
    // found, one partner's bounds have parted and the result is false.
    return static_cast<int>(partners.size()) == pairsOf(proxy);
}

bool PairCache::appendPlaces(btBroadphaseProxy& proxy, const std::vector<btBroadphaseProxy*>& partners,
                             std::vector<int>& places) {
    const std::size_t before = places.size();
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* other : partners) {
        const btBroadphasePair* pair = findPair(&proxy, other);
        if (!pair) {
            // The list may already hold other objects' places. Cutting it back to its old length
            // lets gather() scan for this proxy without entering some pairs again.
            places.resize(before);
            return false;
        }
        // The index holds until a pair is removed, since removal moves the last pair into the gap.
        places.push_back(static_cast<int>(pair - first));
    }
    return true;
}

bool PairCache::placesOf(btBroadphaseProxy& proxy, std::vector<int>& places) {
    return findPartners(proxy, sought_) && appendPlaces(proxy, sought_, places);
}

void PairCache::scanPlaces(const std::vector<const btBroadphaseProxy*>& proxies, std::vector<int>& places) {
    auto among = [&](const btBroadphaseProxy* proxy) {
        return std::binary_search(proxies.begin(), proxies.end(), proxy);
    };
    const btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        // A pair whose two sides are both among the proxies is appended once here, whereas two
        // tree searches append it twice.
        if (among(pairs[i].m_pProxy0) || among(pairs[i].m_pProxy1)) {
            places.push_back(i);
        }
    }
}

bool PairCache::sortedPlaces(btBroadphaseProxy& proxy) {
    places_.clear();
    // The partners may date from the cleaning, so they are checked against the count as it is now
    // and their places are looked up afresh.
    if (static_cast<int>(partners_.size()) != pairsOf(proxy) || !appendPlaces(proxy, partners_, places_)) {
        return false;
    }
    std::sort(places_.begin(), places_.end());
    return true;
}

void PairCache::gather(const std::vector<btCollisionObject*>& objects, std::vector<int>& places) {
    // A search of the trees costs about as much as a walk over a few dozen pairs: for many objects, one walk
    // over all pairs is cheaper.
    constexpr std::size_t pairsPerSearch = 32;
    // With 10 objects the product is 320: at 300 pairs the single walk is taken, at 320 the trees
    // are searched.
    const bool walk = objects.size() * pairsPerSearch > static_cast<std::size_t>(getNumOverlappingPairs());
    unresolved_.clear();
    for (btCollisionObject* object : objects) {
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (proxy && pairsOf(*proxy) > 0 && (walk || !placesOf(*proxy, places))) {
            unresolved_.push_back(proxy);
        }
    }
    if (!unresolved_.empty()) {
        std::sort(unresolved_.begin(), unresolved_.end());
        scanPlaces(unresolved_, places);
    }
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    found_ = nullptr;
    if (pairsOf(*proxy) == 0) {
        return;
    }
    if (!findPartners(*proxy, partners_) || !sortedPlaces(*proxy)) {
        // found_ stays null on this path, so the removal that follows falls back to Bullet's walk
        // as well.
        btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
        return;
    }
    // Bullet's walk cleans them in the order they stand in the array.
    for (const int place : places_) {
        cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
    }
    found_ = proxy;
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (pairsOf(*proxy) == 0) {
        return;
    }
    // The partners found as the pairs were cleaned (the proxy's leaf has left the tree since).
    const bool known = found_ == proxy && sortedPlaces(*proxy);
    // Forgotten before any removal, so a later proxy at the same address cannot match these
    // partners.
    found_ = nullptr;
    if (!known) {
        btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
        return;
    }
    // Bullet's walk goes up the array and removes a pair by moving the last one into its place, which it then
    // looks at again: the same removals in the same order, without looking at the pairs in between.
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    std::size_t end = places_.size();
    for (std::size_t next = 0; next < end; ++next) {
        const int place = places_[next];
        // With 6 pairs and places 1, 3, 5: removing 1 brings pair 5 into place 1 and drops the
        // entry 5 from the list; removing 1 again brings in pair 4, which is not the proxy's; then
        // 3 is the last pair and goes. The places still to come stay valid, because a removal
        // disturbs the freed place and the last one and no others.
        while (place < pairs.size() && contains(pairs[place], proxy)) {
            const int last = pairs.size() - 1;
            if (last != place && places_[end - 1] == last) {
                --end; // that one moves here and goes next
            }
            removeOverlappingPair(pairs[place].m_pProxy0, pairs[place].m_pProxy1, dispatcher);
        }
    }
}

} // namespace sw
