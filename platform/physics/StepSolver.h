#pragma once

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace sw {

// Bullet's sequential-impulse solver, noting the objects and contact manifolds it was handed: those of the
// islands that are awake in a step, the bodies Bullet woke in it included, so that what moved and what
// touches it can be found without looking at every body and every resting contact.
class StepSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

    // Since the last forget().
    const std::vector<btCollisionObject*>& solved() const { return solved_; }
    const std::vector<btPersistentManifold*>& manifolds() const { return manifolds_; }
    void forget() {
        solved_.clear();
        manifolds_.clear();
    }

private:
    std::vector<btCollisionObject*> solved_;
    std::vector<btPersistentManifold*> manifolds_;
};

} // namespace sw
