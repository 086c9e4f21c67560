#pragma once

#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairCache.h"
#include "platform/physics/PairRule.h"
#include "platform/physics/StepSolver.h"
#include "platform/physics/TriggerPairs.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <memory_resource>
#include <vector>

namespace sw {

// The Bullet dynamics world and the machinery it runs on: a dynamic-tree broadphase, the default narrowphase
// and the sequential-impulse solver.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    btDiscreteDynamicsWorld& world() { return *world_; }
    // Where the rigid bodies live: side by side, so that a step's passes over them touch few memory pages.
    std::pmr::memory_resource& bodyMemory() { return bodyMemory_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    // The broadphase's candidate pairs (objects whose bounds meet) with a trigger in them.
    const std::vector<TriggerPairs::Pair>& triggerPairs() const { return triggerPairs_.pairs(); }

    // Exactly one step of `seconds`.
    void step(float seconds);
    // The objects of the islands awake in the last step: every body that moved in it is among them.
    const std::vector<btCollisionObject*>& solved() const { return solver_->solved(); }
    // The contacts of those islands: every contact with an awake object in it is among them.
    const std::vector<btPersistentManifold*>& awakeManifolds() const { return solver_->manifolds(); }
    // Contact distances brought up to the poses after the step (Bullet measured them before it moved things).
    void refreshContacts();
    // Wakes the object (unforced, a static or kinematic one stays as it is), or sets its activation state:
    // every wake between steps goes through these, for a step looks for what is awake among the bodies it
    // was told of.
    void wake(btCollisionObject& object, bool forced = true);
    void forceState(btCollisionObject& object, int state);
    // Wakes the bodies resting on `object`, which is about to move.
    void wakeTouching(const btCollisionObject& object);
    // Wakes the bodies resting on `object`, which is about to go, once it has gone: before the next step, or
    // sooner when a body's sleep is asked about. Objects leaving together then wake none of each other, and
    // a whole scene leaving wakes nothing.
    void wakeWhenGone(const btCollisionObject& object);
    void wakeAroundGone();

private:
    std::pmr::unsynchronized_pool_resource bodyMemory_; // outlives every body
    PairRule pairRule_;
    TriggerPairs triggerPairs_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<PairCache> pairCache_; // outlives the broadphase that uses it
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<StepSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    struct Bounds {
        btVector3 min, max;
    };
    std::vector<Bounds> gone_; // of the objects that left since the last wake
};

} // namespace sw
