#pragma once

#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairCache.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace sw::test {

// A bare Bullet world of our own, on either our pair cache or Bullet's, so that two of them can be compared
// step by step. The bodies still in it leave it as it goes; their shapes must outlive it.
class BareWorld {
public:
    static constexpr float stepTime = 1.0f / 50.0f;

    explicit BareWorld(bool ourCache) {
        if (ourCache) {
            auto cache = std::make_unique<PairCache>();
            PairCache& raw = *cache;
            cache_ = std::move(cache);
            broadphase_ = std::make_unique<btDbvtBroadphase>(cache_.get());
            raw.searchIn(*broadphase_);
        } else {
            cache_ = std::make_unique<btHashedOverlappingPairCache>();
            broadphase_ = std::make_unique<btDbvtBroadphase>(cache_.get());
        }
        world_ = std::make_unique<DynamicsWorld>(&dispatcher_, broadphase_.get(), &solver_, &configuration_);
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;
    ~BareWorld() {
        for (const auto& body : bodies_) {
            if (body->isInWorld()) {
                world_->removeRigidBody(body.get());
            }
        }
    }

    DynamicsWorld& world() { return *world_; }
    btOverlappingPairCache& cache() { return *cache_; }
    btCollisionDispatcher& dispatcher() { return dispatcher_; }
    const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }
    btRigidBody& body(int index) { return *bodies_[static_cast<std::size_t>(index)]; }
    void step() { world_->stepSimulation(stepTime, 0, stepTime); }

    // A body of `mass` (none: static) with the collision flags given, added to the world; returns its index.
    int add(float mass, btVector3 at, btCollisionShape& shape, int flags = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        if (flags != 0) {
            bodies_.back()->setCollisionFlags(flags);
        }
        world_->addRigidBody(bodies_.back().get());
        return static_cast<int>(bodies_.size()) - 1;
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    StepSolver solver_;
    std::unique_ptr<btOverlappingPairCache> cache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<DynamicsWorld> world_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

} // namespace sw::test
