/*
 * Passes islands to the constraint solver one by one or gathered into batches. begin must come
 * first, since it stores what the later calls use, and finish last, since it solves what is still
 * waiting. Only pointers are kept, so the joints, solver and settings must live until then.
 */
#include "platform/physics/IslandBatches.h"

namespace sw {

int islandOf(const btTypedConstraint& joint) {
    const int a = joint.getRigidBodyA().getIslandTag();
    return a >= 0 ? a : joint.getRigidBodyB().getIslandTag();
}

void IslandBatches::begin(btConstraintSolver& solver, const btContactSolverInfo& info,
                          btTypedConstraint** joints, int jointCount, btIDebugDraw* drawer,
                          btDispatcher& dispatcher) {
    solver_ = &solver;
    info_ = &info;
    joints_ = joints;
    jointCount_ = jointCount;
    drawer_ = drawer;
    dispatcher_ = &dispatcher;
    bodies_.resize(0);
    manifolds_.resize(0);
    batchJoints_.resize(0);
}

void IslandBatches::processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, int island) {
    // The island's joints lie together in the sorted list.
    int first = 0;
    // An island without joints runs this to the end of the list: the count stays 0 and the joint
    // pointer null.
    while (first < jointCount_ && islandOf(*joints_[first]) != island) {
        ++first;
    }
    int count = 0;
    for (int i = first; i < jointCount_; ++i) {
        count += islandOf(*joints_[i]) == island ? 1 : 0;
    }
    btTypedConstraint** joints = first < jointCount_ ? &joints_[first] : nullptr;
    if (info_->m_minimumSolverBatchSize <= 1) {
        solver_->solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints, count, *info_, drawer_,
                            dispatcher_);
        return;
    }
    for (int i = 0; i < bodyCount; ++i) {
        bodies_.push_back(bodies[i]);
    }
    for (int i = 0; i < manifoldCount; ++i) {
        manifolds_.push_back(manifolds[i]);
    }
    for (int i = 0; i < count; ++i) {
        batchJoints_.push_back(joints[i]);
    }
    // Bodies do not count towards the size. With a minimum of 128, 100 manifolds and 28 joints
    // still wait; one more of either solves the batch.
    if (batchJoints_.size() + manifolds_.size() > info_->m_minimumSolverBatchSize) {
        finish();
    }
}

void IslandBatches::finish() {
    // An empty array has no element 0 to point at, hence the nulls.
    solver_->solveGroup(bodies_.size() ? &bodies_[0] : nullptr, bodies_.size(),
                        manifolds_.size() ? &manifolds_[0] : nullptr, manifolds_.size(),
                        batchJoints_.size() ? &batchJoints_[0] : nullptr, batchJoints_.size(), *info_,
                        drawer_, dispatcher_);
    bodies_.resize(0);
    manifolds_.resize(0);
    batchJoints_.resize(0);
}

} // namespace sw
