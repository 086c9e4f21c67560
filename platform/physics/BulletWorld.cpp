#include "platform/physics/BulletWorld.h"

namespace sw {

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>())
    , dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get()))
    , pairCache_(std::make_unique<PairCache>())
    , broadphase_(std::make_unique<btDbvtBroadphase>(pairCache_.get()))
    , solver_(std::make_unique<StepSolver>())
    , world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get())) {
    // A box landing flat touches at four corners at once, not at one that tips it over.
    configuration_->setPlaneConvexMultipointIterations();
    configuration_->setConvexConvexMultipointIterations();
    pairCache_->searchIn(*broadphase_);
    pairCache_->setOverlapFilterCallback(&pairRule_);
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&triggerPairs_);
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
    // Bullet leaves a manifold of two sleeping objects as it was.
    for (btPersistentManifold* manifold : solver_->manifolds()) {
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a->isActive() || b->isActive()) {
            manifold->refreshContactPoints(a->getWorldTransform(), b->getWorldTransform());
        }
    }
}

namespace {
struct Waker : btBroadphaseAabbCallback {
    Waker(DynamicsWorld& world, const btCollisionObject* mover)
        : world(world)
        , mover(mover) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object != mover && !object->isStaticOrKinematicObject()) { // those two wake only when forced
            object->activate();
            world.noteAwake(*object);
        }
        return true;
    }
    DynamicsWorld& world;
    const btCollisionObject* mover;
};
} // namespace

void BulletWorld::wake(btCollisionObject& object, bool forced) {
    object.activate(forced);
    world_->noteAwake(object);
}

void BulletWorld::forceState(btCollisionObject& object, int state) {
    object.forceActivationState(state);
    world_->noteAwake(object);
}

void BulletWorld::wakeTouching(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) {
        return;
    }
    // Everything whose bounds meet the object's: a little more than what rests on it, never less.
    Waker waker(*world_, &object);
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
    Waker waker(*world_, nullptr);
    for (const Bounds& bounds : gone_) {
        broadphase_->aabbTest(bounds.min, bounds.max, waker);
    }
    gone_.clear();
}

} // namespace sw
