#include "platform/physics/PairCache.h"

#include "platform/physics/DynamicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {
namespace {

// A bare Bullet world of a ground and a cluster of boxes whose bounds overlap, on either our pair cache or
// Bullet's own, so that the two can be compared removal by removal.
class PairScene {
public:
    static constexpr int boxes = 12;

    explicit PairScene(bool ours) {
        if (ours) {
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
        add(0.0f, {0, 0, 0}, ground_);
        for (int i = 0; i < boxes; ++i) {
            // Rows 0.9 apart: each box's bounds meet its neighbours' and the ground's.
            add(1.0f, {static_cast<float>(i % 4) * 0.9f, 0.45f, static_cast<float>(i / 4) * 0.9f}, box_);
        }
        world_->stepSimulation(1.0f / 50.0f, 0, 1.0f / 50.0f);
    }
    PairScene(const PairScene&) = delete;
    PairScene& operator=(const PairScene&) = delete;
    ~PairScene() {
        for (const auto& body : bodies_) {
            if (body->isInWorld()) {
                world_->removeRigidBody(body.get());
            }
        }
    }

    btRigidBody& body(int index) { return *bodies_[static_cast<std::size_t>(index)]; }
    void remove(int index) { world_->removeRigidBody(&body(index)); }
    // Far off, its bounds no longer meet those it has pairs with: Bullet drops such pairs only later.
    void moveAway(int index) {
        btTransform far = body(index).getWorldTransform();
        far.setOrigin(btVector3(50, 50, 50));
        body(index).setWorldTransform(far);
        world_->updateSingleAabb(&body(index));
    }
    void step() { world_->stepSimulation(1.0f / 50.0f, 0, 1.0f / 50.0f); }

    // The pairs, by the indices of their bodies, in the order they stand.
    std::vector<std::pair<int, int>> pairs() {
        std::vector<std::pair<int, int>> list;
        const btBroadphasePairArray& array = cache_->getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i) {
            list.emplace_back(indexOf(array[i].m_pProxy0->m_clientObject),
                              indexOf(array[i].m_pProxy1->m_clientObject));
        }
        return list;
    }
    // The contact manifolds, by the indices of their bodies, in the dispatcher's order.
    std::vector<std::pair<int, int>> manifolds() {
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            list.emplace_back(indexOf(m->getBody0()), indexOf(m->getBody1()));
        }
        return list;
    }
    // Whether each body's counted pairs are the pairs it is in.
    bool countsHold() {
        const std::vector<std::pair<int, int>> list = pairs();
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const btBroadphaseProxy* proxy = bodies_[i]->getBroadphaseHandle();
            if (!proxy) {
                continue;
            }
            const int index = static_cast<int>(i);
            const auto in = std::count_if(list.begin(), list.end(), [&](const auto& p) {
                return p.first == index || p.second == index;
            });
            if (PairCache::pairsOf(*proxy) != in) {
                return false;
            }
        }
        return true;
    }
    std::string poses() {
        std::string bits;
        for (const auto& body : bodies_) {
            const btVector3 origin = body->getWorldTransform().getOrigin();
            bits.append(reinterpret_cast<const char*>(&origin), sizeof(btScalar) * 3);
        }
        return bits;
    }

private:
    void add(float mass, btVector3 at, btCollisionShape& shape) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_->addRigidBody(bodies_.back().get());
    }
    int indexOf(const void* object) const {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i].get() == object) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    StepSolver solver_;
    std::unique_ptr<btOverlappingPairCache> cache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<DynamicsWorld> world_;
    btStaticPlaneShape ground_{btVector3(0, 1, 0), 0};
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

struct LeaveCase {
    const char* name;
    std::vector<int> leaving; // body indices, 0 being the ground
    std::vector<int> movedAway;
};

class PairCacheTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PairCacheTest, LeavesThePairsAndContactsInBulletsOwnOrder) {
    PairScene ours(true);
    PairScene bullets(false);
    ASSERT_EQ(ours.pairs(), bullets.pairs());
    ASSERT_GT(ours.pairs().size(), static_cast<std::size_t>(PairScene::boxes));
    for (const int index : GetParam().movedAway) {
        ours.moveAway(index);
        bullets.moveAway(index);
    }
    for (const int index : GetParam().leaving) {
        ours.remove(index);
        bullets.remove(index);
        ASSERT_EQ(ours.pairs(), bullets.pairs()) << "after body " << index;
        ASSERT_EQ(ours.manifolds(), bullets.manifolds()) << "after body " << index;
        ASSERT_TRUE(ours.countsHold()) << "after body " << index;
    }
    for (int i = 0; i < 5; ++i) {
        ours.step();
        bullets.step();
    }
    EXPECT_EQ(ours.pairs(), bullets.pairs());
    EXPECT_TRUE(ours.countsHold());
    EXPECT_TRUE(ours.poses() == bullets.poses());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PairCacheTest,
    ::testing::Values(LeaveCase{"FirstToLast", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
                      LeaveCase{"LastToFirst", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {}},
                      LeaveCase{"EveryOtherOne", {2, 4, 6, 8, 10, 12}, {}},
                      LeaveCase{"TheGroundFirst", {0, 5, 6}, {}},
                      LeaveCase{"TheMiddleThenTheGround", {6, 7, 0}, {}},
                      LeaveCase{"MovedAwayFirst", {6, 1, 7}, {6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sw::test
