#include "platform/physics/BulletWorld.h"

namespace sw {

namespace {
// A pair with a trigger in it gets no contact points: triggers push nothing, and their overlaps are worked
// out from the candidate pairs on their own, so Bullet's narrowphase for them (a deep penetration test for a
// sphere inside a box, every step) would be thrown away.
void solidsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->hasContactResponse() && b->hasContactResponse()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}
} // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>())
    , dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get()))
    , broadphase_(std::make_unique<btDbvtBroadphase>())
    , solver_(std::make_unique<btSequentialImpulseConstraintSolver>())
    , world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // A box landing flat touches at four corners at once, not at one that tips it over.
    configuration_->setPlaneConvexMultipointIterations();
    configuration_->setConvexConvexMultipointIterations();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairRule_);
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&triggerPairs_);
    dispatcher_->setNearCallback(&solidsOnly);
    // Resting and static objects keep their bounds; the physics refreshes the ones it moves.
    world_->setForceUpdateAllAabbs(false);
    // Every body gets its gravity from its own component.
    world_->setGravity(btVector3(0, 0, 0));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::step(float seconds) {
    wakeAroundGone();
    // No sub-steps: a variable step of exactly `seconds`.
    world_->stepSimulation(seconds, 0, seconds);
}

void BulletWorld::refreshContacts() {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        // Bullet leaves a manifold of two sleeping objects as it was.
        if (a->isActive() || b->isActive()) {
            manifold->refreshContactPoints(a->getWorldTransform(), b->getWorldTransform());
        }
    }
}

namespace {
struct Waker : btBroadphaseAabbCallback {
    explicit Waker(const btCollisionObject* mover)
        : mover(mover) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object != mover) {
            object->activate(); // unforced: static and kinematic objects stay as they are
        }
        return true;
    }
    const btCollisionObject* mover;
};
} // namespace

void BulletWorld::wakeTouching(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) {
        return;
    }
    // Everything whose bounds meet the object's: a little more than what rests on it, never less.
    Waker waker(&object);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void BulletWorld::wakeWhenGone(const btCollisionObject& object) {
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        gone_.push_back({proxy->m_aabbMin, proxy->m_aabbMax});
    }
}

void BulletWorld::wakeAroundGone() {
    // Waking only sets a flag that nothing reads before then; an object that came back since was woken as it
    // came.
    Waker waker(nullptr);
    for (const Bounds& bounds : gone_) {
        broadphase_->aabbTest(bounds.min, bounds.max, waker);
    }
    gone_.clear();
}

} // namespace sw
