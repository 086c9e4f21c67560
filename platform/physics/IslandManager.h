#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace sw {

// Bullet's island manager, with the two passes that number the objects into islands and store the islands
// back walking only what can move. Bullet's own passes also visit every piece of static scenery, only to
// write the same "no island" marks into it each step; here those are written once, in a full pass, whenever
// an object joined or left the world. The numbering, and so the islands and the solver's order, are Bullet's.
class IslandManager final : public btSimulationIslandManager {
public:
    // An object joined or left the world: the next step makes full passes and lists what can move afresh.
    void objectsChanged() { stale_ = true; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;

private:
    static bool canMove(const btCollisionObject& object);

    // Every object but the static scenery, in the world's order.
    btAlignedObjectArray<btCollisionObject*> moving_;
    bool stale_ = true;
    bool fullStep_ = false; // this step's passes are Bullet's own
};

} // namespace sw
