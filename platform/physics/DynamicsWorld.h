#pragma once

#include "platform/physics/IslandBatches.h"
#include "platform/physics/IslandManager.h"
#include "platform/physics/StepSolver.h"

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace sw {

class PairCache;

// Bullet's discrete dynamics world, with a moving body found in its list by the index it keeps on the body
// rather than by a search, so that taking a whole scene's bodies away in one frame costs no more per body
// than taking one. The list's order is Bullet's own: the simulation is the same step for step. A step's
// passes over every body leave out what they would not change: sleeping bodies stand still (Bullet keeps
// their velocities at zero), only moving bodies can be kinematic, and static scenery, asleep from the start,
// never wakes (the physics refreshes the bounds of what it moves itself); the islands are worked out without
// walking the static scenery (see IslandManager); activation states and forces are settled for the bodies of
// this step's and the last step's awake islands only.
//
// With our pair cache, a step after one in which nothing joined or left looks only at what may be awake: the
// bodies of the last step's awake islands, those woken since (every wake between steps must be noted), the
// kinematic ones and, for the islands, the bodies with joints. Gravity, the predicted motion, the bounds and
// the narrowphase visit those and their pairs, in the world's order; only their islands are found and
// solved (see IslandManager). A site at rest then costs next to nothing however big it is.
//
// A pair with an object without contact response in it (a trigger) gets no narrowphase: triggers push
// nothing, and their overlaps are worked out from the candidate pairs on their own.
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
    void performDiscreteCollisionDetection() override;
    void applyGravity() override;
    // The solver's notes of the last step are forgotten as a step begins.
    int stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) override;
    // A wake between steps, which the next step's search for awake islands starts from.
    void noteAwake(btCollisionObject& object) { woken_.push_back(&object); }

    // No body of ours has a motion state: Bullet's pass would look at every awake body for nothing.
    void synchronizeMotionStates() override {}

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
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
    void listAwake();
    void refreshBounds(btCollisionObject& object);
    void dispatchAwakePairs();
    static void solidsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);

    // Every object but the sleeping static scenery, in the world's own order; listed again after any object
    // joined or left.
    btAlignedObjectArray<btCollisionObject*> wakeable_;
    btAlignedObjectArray<btCollisionObject*> fixedWakeable_; // those of them that are no bodies (triggers)
    bool wakeableStale_ = true;
    // The kinematic bodies, in the order of the list of moving bodies; listed again after any body joined or
    // left (a body changes its mode only out of the world).
    btAlignedObjectArray<btRigidBody*> kinematic_;
    bool kinematicStale_ = true;
    IslandManager islands_;
    IslandBatches batches_;
    PairCache* pairCache_; // null when the broadphase's pair cache is not ours: Bullet's island passes
    btCollisionDispatcher* collisionDispatcher_;
    btAlignedObjectArray<btCollisionObject*> woken_; // since awake_ was listed
    // The bodies that may be awake in this step, in the world's order; listed as it begins when the last
    // step's are known and nothing joined or left since.
    btAlignedObjectArray<btRigidBody*> awake_;
    bool awakeListed_ = false;
    btAlignedObjectArray<btCollisionObject*> seeds_;
    std::vector<btCollisionObject*> pairObjects_; // awake, with contact response
    std::vector<int> pairPlaces_;                 // where their pairs stand in the pair array
    bool awakeIslands_ = false;                   // this step found the awake islands only
    StepSolver& solver_;
    btAlignedObjectArray<btRigidBody*> solved_;    // this step's bodies of awake islands
    btAlignedObjectArray<btRigidBody*> wasSolved_; // the last step's
    bool solvedListed_ = false;                    // solved_ holds this step's bodies
    bool bodiesSteady_ = false; // no object joined or left since the last step: wasSolved_ still holds
};

} // namespace sw
