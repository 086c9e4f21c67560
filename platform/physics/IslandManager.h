#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <vector>

namespace sw {

class PairCache;

// Whether the object is in the world now (an object keeps its last index after it leaves).
bool inWorld(const btCollisionWorld& world, const btCollisionObject& object);

// Bullet's island manager, in two ways of working.
//
// Bullet's own passes, less the static scenery: the passes that number the objects into islands and store
// the islands back walk only what can move. Bullet's also visit every piece of static scenery, only to write
// the same "no island" marks into it each step; here those are written once, in a full pass, whenever an
// object joined or left the world. The numbering, and so the islands and the solver's order, are Bullet's.
//
// The awake islands only (findAwake, then processAwake): an island whose bodies all sleep, and that nothing
// awake touches, comes out of Bullet's passes as it went in, so only the islands of the bodies that may be
// awake are found, by following their pairs, and numbered in the world's order. The numbers differ from
// Bullet's but keep their order, so the islands, their contacts and their joints reach the solver in
// Bullet's order; a step costs what is awake, not what is in the world.
class IslandManager final : public btSimulationIslandManager {
public:
    // An object joined or left the world: the next step makes full passes and lists what can move afresh.
    void objectsChanged() { stale_ = true; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;

    // Finds and numbers the islands of `seeds` (every object that may be awake, each body with a joint among
    // them) and of what the awake kinematic ones among them touch. False when it cannot (an object joined
    // or left since the last step): then Bullet's passes run.
    bool findAwake(btCollisionWorld& world, PairCache& cache,
                   const btAlignedObjectArray<btCollisionObject*>& seeds,
                   const btAlignedObjectArray<btTypedConstraint*>& constraints);
    // Bullet's buildAndProcessIslands over the islands findAwake() found.
    void processAwake(btDispatcher& dispatcher, btCollisionWorld& world, IslandCallback& callback);

private:
    static bool canMove(const btCollisionObject& object);
    void seed(btCollisionObject& object);
    void reach(btCollisionObject& object);
    bool numberIslands(btCollisionWorld& world, const btAlignedObjectArray<btTypedConstraint*>& constraints);
    void collectManifolds(btCollisionWorld& world);
    void settleIslands(btCollisionWorld& world);
    void listManifolds(btDispatcher& dispatcher);

    // Every object but the static scenery, in the world's order.
    btAlignedObjectArray<btCollisionObject*> moving_;
    bool stale_ = true;
    bool fullStep_ = false; // this step's passes are Bullet's own

    // The awake islands' search. An object reached this step carries the step's mark in its user index,
    // which nothing else uses.
    int mark_ = 0;
    std::vector<btCollisionObject*> reached_;  // bodies of the islands found, then in the world's order
    std::vector<btCollisionObject*> frontier_; // reached, their pairs not yet followed
    std::vector<btCollisionObject*> round_;
    std::vector<btCollisionObject*> pushers_; // awake kinematic (or static) objects with contact response
    std::vector<int> places_;                 // where the pairs of all those objects stand in the pair array
    btManifoldArray found_;
    std::vector<btPersistentManifold*> manifolds_; // of those pairs, in the dispatcher's order
    btAlignedObjectArray<btPersistentManifold*> islandManifolds_;
    btAlignedObjectArray<btCollisionObject*> islandBodies_;
};

} // namespace sw
