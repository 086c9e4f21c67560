#include "platform/physics/PairCache.h"

#include "tests/platform/BareWorld.h"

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

    explicit PairScene(bool ours)
        : bare_(ours) {
        bare_.add(0.0f, {0, 0, 0}, ground_);
        for (int i = 0; i < boxes; ++i) {
            // Rows 0.9 apart: each box's bounds meet its neighbours' and the ground's.
            bare_.add(1.0f, {static_cast<float>(i % 4) * 0.9f, 0.45f, static_cast<float>(i / 4) * 0.9f},
                      box_);
        }
        bare_.step();
    }

    btRigidBody& body(int index) { return bare_.body(index); }
    void remove(int index) { bare_.world().removeRigidBody(&body(index)); }
    // Far off, its bounds no longer meet those it has pairs with: Bullet drops such pairs only later.
    void moveAway(int index) {
        btTransform far = body(index).getWorldTransform();
        far.setOrigin(btVector3(50, 50, 50));
        body(index).setWorldTransform(far);
        bare_.world().updateSingleAabb(&body(index));
    }
    void step() { bare_.step(); }

    // The pairs, by the indices of their bodies, in the order they stand.
    std::vector<std::pair<int, int>> pairs() {
        std::vector<std::pair<int, int>> list;
        const btBroadphasePairArray& array = bare_.cache().getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i) {
            list.emplace_back(indexOf(array[i].m_pProxy0->m_clientObject),
                              indexOf(array[i].m_pProxy1->m_clientObject));
        }
        return list;
    }
    // The contact manifolds, by the indices of their bodies, in the dispatcher's order.
    std::vector<std::pair<int, int>> manifolds() {
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < bare_.dispatcher().getNumManifolds(); ++i) {
            const btPersistentManifold* m = bare_.dispatcher().getManifoldByIndexInternal(i);
            list.emplace_back(indexOf(m->getBody0()), indexOf(m->getBody1()));
        }
        return list;
    }
    // Whether each body's counted pairs are the pairs it is in.
    bool countsHold() {
        const std::vector<std::pair<int, int>> list = pairs();
        for (std::size_t i = 0; i < bare_.bodies().size(); ++i) {
            const btBroadphaseProxy* proxy = bare_.bodies()[i]->getBroadphaseHandle();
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
        for (const auto& body : bare_.bodies()) {
            const btVector3 origin = body->getWorldTransform().getOrigin();
            bits.append(reinterpret_cast<const char*>(&origin), sizeof(btScalar) * 3);
        }
        return bits;
    }

private:
    int indexOf(const void* object) const {
        for (std::size_t i = 0; i < bare_.bodies().size(); ++i) {
            if (bare_.bodies()[i].get() == object) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    btStaticPlaneShape ground_{btVector3(0, 1, 0), 0};
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    BareWorld bare_; // after the shapes, which its bodies use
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
