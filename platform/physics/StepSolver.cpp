/*
 * Appends the bodies and manifolds of a group to two running lists, then leaves the solving, and
 * its result, to Bullet's own solver.
 */
#include "platform/physics/StepSolver.h"

namespace sw {

btScalar StepSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                btDispatcher* dispatcher) {
    // Appended, not assigned: Bullet may solve several groups in one step, and the lists must
    // cover them together until forget().
    solved_.insert(solved_.end(), bodies, bodies + numBodies);
    manifolds_.insert(manifolds_.end(), manifolds, manifolds + numManifolds);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                           constraints, numConstraints, info, debugDrawer,
                                                           dispatcher);
}

} // namespace sw
