#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace sw {

// Hands the solver the islands it is given, with their joints, gathering small islands into one batch, just
// as Bullet's world does with its own (which cannot be reached from outside it).
class IslandBatches final : public btSimulationIslandManager::IslandCallback {
public:
    // The joints sorted by island, as the world sorts them.
    void begin(btConstraintSolver& solver, const btContactSolverInfo& info, btTypedConstraint** joints,
               int jointCount, btIDebugDraw* drawer, btDispatcher& dispatcher);
    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                       int manifoldCount, int island) override;
    // Solves what is left in the batch.
    void finish();

private:
    btConstraintSolver* solver_ = nullptr;
    const btContactSolverInfo* info_ = nullptr;
    btTypedConstraint** joints_ = nullptr;
    int jointCount_ = 0;
    btIDebugDraw* drawer_ = nullptr;
    btDispatcher* dispatcher_ = nullptr;
    btAlignedObjectArray<btCollisionObject*> bodies_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    btAlignedObjectArray<btTypedConstraint*> batchJoints_;
};

// The island a joint belongs to: that of its first body, or of its second when the first is in none.
int islandOf(const btTypedConstraint& joint);

} // namespace sw
