#pragma once

#include "platform/physics/PairRule.h"
#include "platform/physics/TriggerPairs.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace sw {

// Bullet's own dynamics world and the machinery it runs on: a dynamic-tree broadphase, the default
// narrowphase and the sequential-impulse solver, stepped as Bullet steps them. What is added is on Bullet's
// public interface only: the pair rule, the list of pairs with a trigger, and a narrowphase that leaves
// those pairs out.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    // The broadphase's candidate pairs (objects whose bounds meet) with a trigger in them.
    const std::vector<TriggerPairs::Pair>& triggerPairs() const { return triggerPairs_.pairs(); }

    // Exactly one step of `seconds`.
    void step(float seconds);
    // Contact distances brought up to the poses after the step (Bullet measured them before it moved things).
    void refreshContacts();
    // Wakes the bodies resting on `object`, which is about to move.
    void wakeTouching(const btCollisionObject& object);
    // Wakes the bodies resting on `object`, which is about to go, once it has gone: before the next step, or
    // sooner when a body's sleep is asked about. Objects leaving together then wake none of each other, and
    // a whole scene leaving wakes nothing.
    void wakeWhenGone(const btCollisionObject& object);
    void wakeAroundGone();

private:
    PairRule pairRule_;
    TriggerPairs triggerPairs_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    struct Bounds {
        btVector3 min, max;
    };
    std::vector<Bounds> gone_; // of the objects that left since the last wake
};

} // namespace sw
