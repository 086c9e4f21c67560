/*
 * Sorts bodies into islands in one of two ways. updateActivationState and
 * storeIslandActivationState number whatever can move, and go through all objects only when the
 * list of those is stale. findAwake instead searches outwards from seed bodies, pair by pair, and
 * processAwake then settles and solves what was reached. Both ways leave the same result: each
 * numbered body's tag is its island's root, and its union-find element holds its place in the
 * world's list.
 */
#include "platform/physics/IslandManager.h"

#include "platform/physics/PairCache.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sw {

bool IslandManager::canMove(const btCollisionObject& object) {
    // Kinematic bodies are listed too: the solver writes into them, and these passes reset that.
    return !object.isStaticObject() || object.isKinematicObject();
}

void IslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    // Reads the flag and clears it at once. fullStep_ keeps the answer for
    // storeIslandActivationState, which must take the same path as the numbering did.
    fullStep_ = std::exchange(stale_, false);
    if (fullStep_) {
        moving_.resize(0);
        for (int i = 0; i < objects.size(); ++i) {
            if (canMove(*objects[i])) {
                moving_.push_back(objects[i]);
            }
        }
        btSimulationIslandManager::updateActivationState(world, dispatcher);
        return;
    }
    // Bullet's pass, less the static scenery.
    int index = 0;
    // Only dynamic bodies get a number, so the numbers have no gaps: dynamic, kinematic, dynamic
    // become 0, none, 1, and the union-find needs two elements.
    for (int i = 0; i < moving_.size(); ++i) {
        btCollisionObject& object = *moving_[i];
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(index++);
        }
        object.setCompanionId(-1);
        object.setHitFraction(btScalar(1.));
    }
    // The tags must be set by now, because findUnions unites bodies by them.
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void IslandManager::storeIslandActivationState(btCollisionWorld* world) {
    if (fullStep_) {
        btSimulationIslandManager::storeIslandActivationState(world);
        return;
    }
    // Counts in the same order as updateActivationState did, so that index again names each body's
    // own element.
    int index = 0;
    for (int i = 0; i < moving_.size(); ++i) {
        btCollisionObject& object = *moving_[i];
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(getUnionFind().find(index));
            // The set's size is no longer needed once the uniting is done, so its field carries
            // the body's place in the world's list instead.
            getUnionFind().getElement(index).m_sz = object.getWorldArrayIndex();
            object.setCompanionId(-1);
            ++index;
        } else {
            // A kinematic body belongs to no island; with a negative tag, a contact takes its
            // island from the other body.
            object.setIslandTag(-1);
            object.setCompanionId(-2);
        }
    }
}

// --- the awake islands only -------------------------------------------------------------------------------

bool inWorld(const btCollisionWorld& world, const btCollisionObject& object) {
    // The object keeps its own index, so no search is needed. Comparing the entry itself rejects
    // an index that now belongs to another object. The object is read here, so it must still
    // exist.
    const int at = object.getWorldArrayIndex();
    return at >= 0 && at < world.getNumCollisionObjects() && world.getCollisionObjectArray()[at] == &object;
}

namespace {

btCollisionObject& clientOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

// Bullet's: the island a contact belongs to.
int islandOf(const btPersistentManifold* manifold) {
    const btCollisionObject* a = manifold->getBody0();
    return a->getIslandTag() >= 0 ? a->getIslandTag() : manifold->getBody1()->getIslandTag();
}

struct ByIsland {
    bool operator()(const btPersistentManifold* a, const btPersistentManifold* b) const {
        return islandOf(a) < islandOf(b);
    }
};

} // namespace

// Dynamic bodies start the search themselves. Others never join an island, so they are only kept
// as pushers, whose pairs findAwake looks up once; the mark keeps a repeated seed from being
// listed twice.
void IslandManager::seed(btCollisionObject& object) {
    if (!object.isStaticOrKinematicObject()) {
        reach(object);
        return;
    }
    // An awake kinematic body wakes what it touches; an awake static one (forced awake) is in the contacts
    // of what it touches.
    if (object.getActivationState() != ISLAND_SLEEPING && object.hasContactResponse() &&
        object.getUserIndex() != mark_) {
        object.setUserIndex(mark_);
        pushers_.push_back(&object);
    }
}

// The mark is set as the body is queued, so each body is listed and expanded once per search.
// Static and kinematic bodies stop the search; otherwise everything standing on the same ground
// would be reached through it.
void IslandManager::reach(btCollisionObject& object) {
    if (object.isStaticOrKinematicObject() || object.getUserIndex() == mark_) {
        return;
    }
    object.setUserIndex(mark_);
    reached_.push_back(&object);
    frontier_.push_back(&object);
}

// False means the search was given up and its lists are incomplete, so processAwake may only
// follow a true result.
bool IslandManager::findAwake(btCollisionWorld& world, PairCache& cache,
                              const btAlignedObjectArray<btCollisionObject*>& seeds,
                              const btAlignedObjectArray<btTypedConstraint*>& constraints) {
    if (stale_) {
        return false;
    }
    // A new mark makes those of earlier searches void without visiting any body: when it goes from
    // 7 to 8, bodies holding 7 count as not reached. It starts again at 0 rather than overflow.
    mark_ = mark_ == std::numeric_limits<int>::max() ? 0 : mark_ + 1;
    reached_.clear();
    frontier_.clear();
    pushers_.clear();
    places_.clear();
    for (int i = 0; i < seeds.size(); ++i) {
        if (!inWorld(world, *seeds[i])) {
            return false;
        }
        seed(*seeds[i]);
    }
    // Bodies joined by a joint are numbered whatever their state: the solver's order of the joints depends
    // on the numbers of all of them.
    for (int i = 0; i < constraints.size(); ++i) {
        for (btRigidBody* body : {&constraints[i]->getRigidBodyA(), &constraints[i]->getRigidBodyB()}) {
            if (!body->isStaticOrKinematicObject()) {
                if (!inWorld(world, *body)) {
                    return false;
                }
                reach(*body);
            }
        }
    }
    cache.gather(pushers_, places_);
    // places_ holds indices into this array, so they are good only while no pair is added, removed
    // or moved.
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (const int place : places_) {
        reach(clientOf(pairs[place].m_pProxy0));
        reach(clientOf(pairs[place].m_pProxy1));
    }
    // Islands are whole: whatever shares a pair with a body of one, and merges islands, is in it.
    while (!frontier_.empty()) {
        // round_ takes the bodies to expand while frontier_ collects those for the next round. For
        // a chain A-B-C seeded with A, the first round reaches B, the second C, and the third
        // finds nobody new and ends the search.
        round_.swap(frontier_);
        frontier_.clear();
        const std::size_t first = places_.size();
        cache.gather(round_, places_);
        for (std::size_t i = first; i < places_.size(); ++i) {
            btCollisionObject& a = clientOf(pairs[places_[i]].m_pProxy0);
            btCollisionObject& b = clientOf(pairs[places_[i]].m_pProxy1);
            // A pair that does not merge islands, such as a body on static ground, is not
            // followed, but its place stays listed so that its contacts are collected.
            if (a.mergesSimulationIslands() && b.mergesSimulationIslands()) {
                reach(a);
                reach(b);
            }
        }
    }
    // A pair is found from both sides when both its bodies are expanded, so 9, 4, 9 becomes 4, 9.
    // Sorting also restores the order of the pair array, on which the choice of root bodies
    // depends.
    std::sort(places_.begin(), places_.end());
    places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
    if (!numberIslands(world, constraints)) {
        return false;
    }
    collectManifolds(world);
    return true;
}

bool IslandManager::numberIslands(btCollisionWorld& world,
                                  const btAlignedObjectArray<btTypedConstraint*>& constraints) {
    // Bullet numbers the bodies in the world's order and unites them pair by pair, then joint by joint: the
    // same here, over fewer bodies, gives each island the same root body.
    std::sort(reached_.begin(), reached_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    initUnionFind(static_cast<int>(reached_.size()));
    // The tag is for now the body's own element number, which the uniting below works with.
    for (std::size_t i = 0; i < reached_.size(); ++i) {
        reached_[i]->setIslandTag(static_cast<int>(i));
        reached_[i]->setCompanionId(-1);
        reached_[i]->setHitFraction(btScalar(1.));
    }
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (const int place : places_) {
        const btCollisionObject& a = clientOf(pairs[place].m_pProxy0);
        const btCollisionObject& b = clientOf(pairs[place].m_pProxy1);
        if (!a.mergesSimulationIslands() || !b.mergesSimulationIslands()) {
            continue;
        }
        if (a.getUserIndex() != mark_ || b.getUserIndex() != mark_) {
            return false; // cannot happen: the search follows every such pair
        }
        getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
    }
    for (int i = 0; i < constraints.size(); ++i) {
        const btRigidBody& a = constraints[i]->getRigidBodyA();
        const btRigidBody& b = constraints[i]->getRigidBodyB();
        // A disabled joint, or one to a static or kinematic body, unites nothing, though its
        // dynamic bodies were still numbered.
        if (constraints[i]->isEnabled() && !a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject()) {
            getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
        }
    }
    // Tags change from element numbers to roots only after all uniting. If the bodies at world
    // places 5, 8 and 12 had tags 0, 1 and 2 and the first and last were united, those two now
    // share a tag, 8 keeps 1, and the elements carry 5, 8 and 12.
    for (std::size_t i = 0; i < reached_.size(); ++i) {
        const int index = static_cast<int>(i);
        reached_[i]->setIslandTag(getUnionFind().find(index));
        getUnionFind().getElement(index).m_sz = reached_[i]->getWorldArrayIndex();
    }
    return true;
}

void IslandManager::collectManifolds(btCollisionWorld& world) {
    manifolds_.clear();
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (const int place : places_) {
        // A pair without an algorithm has no contacts to offer.
        if (btCollisionAlgorithm* algorithm = pairs[place].m_algorithm) {
            // getAllContactManifolds appends, so the last pair's manifolds must go first.
            found_.resize(0);
            algorithm->getAllContactManifolds(found_);
            for (int i = 0; i < found_.size(); ++i) {
                manifolds_.push_back(found_[i]);
            }
        }
    }
    // The dispatcher keeps each manifold's place in its list in the manifold.
    std::sort(manifolds_.begin(), manifolds_.end(),
              [](const btPersistentManifold* a, const btPersistentManifold* b) {
                  return a->m_index1a < b->m_index1a;
              });
}

// The order matters: settleIslands sorts the elements by island and settles who sleeps, and
// listManifolds then picks contacts by those states. The world's list must be unchanged since
// findAwake, because the elements hold places in it.
void IslandManager::processAwake(btDispatcher& dispatcher, btCollisionWorld& world,
                                 IslandCallback& callback) {
    settleIslands(world);
    listManifolds(dispatcher);
    // Bullet's processIslands.
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    const btUnionFind& islands = getUnionFind();
    const int count = islands.getNumElements();
    const int manifoldCount = islandManifolds_.size();
    // Elements and manifolds both ascend by island, so one walk along each is enough. With
    // manifolds of islands 0, 0 and 2, island 0 takes the first two, an island 1 none and island 2
    // the third.
    int nextManifold = 0;
    for (int start = 0, end = 0; start < count; start = end) {
        const int island = islands.getElement(start).m_id;
        bool sleeping = true;
        for (end = start; end < count && islands.getElement(end).m_id == island; ++end) {
            btCollisionObject* object = objects[islands.getElement(end).m_sz];
            islandBodies_.push_back(object);
            // One active body is enough for the whole island to be solved.
            sleeping = sleeping && !object->isActive();
        }
        int endManifold = nextManifold;
        while (endManifold < manifoldCount && islandOf(islandManifolds_[endManifold]) == island) {
            ++endManifold;
        }
        if (!sleeping) {
            btPersistentManifold** first =
                endManifold > nextManifold ? &islandManifolds_[nextManifold] : nullptr;
            callback.processIsland(&islandBodies_[0], islandBodies_.size(), first, endManifold - nextManifold,
                                   island);
        }
        // Moves on even when the island sleeps; its contacts would otherwise block the match for
        // every later island.
        nextManifold = endManifold;
        islandBodies_.resize(0);
    }
}

void IslandManager::settleIslands(btCollisionWorld& world) {
    // Bullet's: an island with a body awake wakes whole, one without falls asleep whole.
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    btUnionFind& islands = getUnionFind();
    // Puts the elements of an island side by side. From here on an element's position no longer
    // matches reached_, and the body is found through m_sz.
    islands.sortIslands();
    const int count = islands.getNumElements();
    for (int start = 0, end = 0; start < count; start = end) {
        const int island = islands.getElement(start).m_id;
        for (end = start + 1; end < count && islands.getElement(end).m_id == island; ++end) {
        }
        bool allSleeping = true;
        for (int i = start; i < end && allSleeping; ++i) {
            const btCollisionObject& object = *objects[islands.getElement(i).m_sz];
            const int state = object.getActivationState();
            // Only these two states keep an island awake. One active body beside one that wants
            // deactivation holds both awake; two that want deactivation fall asleep together.
            allSleeping =
                object.getIslandTag() != island || (state != ACTIVE_TAG && state != DISABLE_DEACTIVATION);
        }
        for (int i = start; i < end; ++i) {
            btCollisionObject& object = *objects[islands.getElement(i).m_sz];
            if (object.getIslandTag() != island) {
                continue;
            }
            if (allSleeping) {
                object.setActivationState(ISLAND_SLEEPING);
            } else if (object.getActivationState() == ISLAND_SLEEPING) {
                // This state counts as active for the solver but does not itself hold an island
                // awake in the check above. The timer starts again from zero.
                object.setActivationState(WANTS_DEACTIVATION);
                object.setDeactivationTime(0.f);
            }
        }
    }
}

void IslandManager::listManifolds(btDispatcher& dispatcher) {
    // Bullet's walk over the contacts, over those of the islands found and of the kinematic bodies: a
    // contact with an awake object in it is solved, and an awake kinematic body wakes what it touches.
    islandManifolds_.resize(0);
    for (btPersistentManifold* manifold : manifolds_) {
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) {
            continue;
        }
        // Waking happens before processAwake asks which bodies are active, so the island of a body
        // touched by a moving platform is solved in this same step.
        if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) {
            b->activate();
        }
        if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) {
            a->activate();
        }
        if (dispatcher.needsResponse(a, b)) {
            islandManifolds_.push_back(manifold);
        }
    }
    // processAwake needs the contacts grouped by island. quickSort may reorder equal ones, but
    // gives the same result for the same input, which the sorting in collectManifolds provides.
    islandManifolds_.quickSort(ByIsland());
}

} // namespace sw
