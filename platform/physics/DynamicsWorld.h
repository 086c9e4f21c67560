#pragma once

#include "platform/physics/IslandBatches.h"
#include "platform/physics/IslandManager.h"
#include "platform/physics/StepSolver.h"

#include <btBulletDynamicsCommon.h>

namespace sw {

class PairCache;

// Bullet's discrete dynamics world, with a moving body found in its list by the index it keeps on the body
// rather than by a search, so that taking a whole scene's bodies away in one frame costs no more per body
// than taking one. The list's order is Bullet's own: the simulation is the same step for step. A step's
// passes over every body leave out what they would not change: sleeping bodies stand still (Bullet keeps
// their velocities at zero), only moving bodies can be kinematic, and static scenery, asleep from the start,
// never wakes (the physics refreshes the bounds of what it moves itself); the islands are worked out without
// walking the static scenery (see IslandManager); activation states and forces are settled for the bodies of
// this step's and the last step's awake islands only. With our pair cache, only the islands that may be awake
// are found and solved (see IslandManager): those of the last step's awake islands, of the bodies woken since
// (every wake between steps must be noted), of the bodies with joints and of what awake kinematic bodies touch.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, StepSolver* solver,
                  btCollisionConfiguration* configuration);

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void updateAabbs() override;
    // The solver's notes of the last step are forgotten as a step begins.
    int stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) override;
    // A wake between steps, which the next step's search for awake islands starts from.
    void noteAwake(btCollisionObject& object) { woken_.push_back(&object); }

    // No body of ours has a motion state: Bullet's pass would look at every awake body for nothing.
    void synchronizeMotionStates() override {}

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
    void updateActivationState(btScalar timeStep) override;
    void clearForces() override;
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;

private:
    // An object joined or left: the lists below are made again.
    void objectsChanged();
    void noteSlot(btRigidBody& body);
    static void settle(btRigidBody& body, btScalar timeStep);
    static bool staysAsleep(const btCollisionObject& object);
    bool canFindAwake();

    // Every object but the sleeping static scenery, in the world's own order; listed again after any object
    // joined or left.
    btAlignedObjectArray<btCollisionObject*> wakeable_;
    bool wakeableStale_ = true;
    // The kinematic bodies, in the order of the list of moving bodies; listed again after any body joined or
    // left (a body changes its mode only out of the world).
    btAlignedObjectArray<btRigidBody*> kinematic_;
    bool kinematicStale_ = true;
    IslandManager islands_;
    IslandBatches batches_;
    PairCache* pairCache_; // null when the broadphase's pair cache is not ours: Bullet's island passes
    btAlignedObjectArray<btCollisionObject*> woken_; // since the last step's islands were found
    btAlignedObjectArray<btCollisionObject*> seeds_;
    bool awakeIslands_ = false; // this step found the awake islands only
    StepSolver& solver_;
    btAlignedObjectArray<btRigidBody*> solved_;    // this step's bodies of awake islands
    btAlignedObjectArray<btRigidBody*> wasSolved_; // the last step's
    bool solvedListed_ = false;                    // solved_ holds this step's bodies
    bool bodiesSteady_ = false; // no object joined or left since the last step: wasSolved_ still holds
};

} // namespace sw
