/*
 * Builds small parent-child chains in a fresh world and checks how poses, parenting and change
 * notices travel along them. Expected positions are worked out by hand from scale, then rotation,
 * then translation at each level. Several tests read a pose or a notice count first and change an
 * ancestor afterwards, so a result kept from before the change would show up as a failure.
 */
#include "platform/TransformListener.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

struct TransformTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    Transform& make(const std::string& name, Transform* parent = nullptr) {
        return world.createObject(name, parent).transform();
    }
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    Transform& parent = make("parent");
    parent.setPosition({1, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = make("child", &parent);
    child.setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then
    // moved by the parent's (1, 0, 0) to (3, 0, 0).
    EXPECT_TRUE(approxEqual(child.position(), Vec3{3, 0, 0})) << child.position();
    EXPECT_TRUE(approxEqual(child.forward(), Vec3::right()));
    child.setPosition({1, 4, 0});
    // The way back undoes the same steps in reverse: (1, 4, 0) less the parent's position is (0,
    // 4, 0), the turn about y leaves that alone, and halving gives (0, 2, 0).
    EXPECT_TRUE(approxEqual(child.localPosition(), Vec3{0, 2, 0}));
}

TEST_F(TransformTest, EveryChangeAboveReachesAWorldPoseReadBefore) {
    struct Case {
        const char* change;
        void (*apply)(Transform& root, Transform& middle);
        Vec3 expected;
    };
    // The leaf starts at root (1, 0, 0) plus the offset (0, 1, 2). Scaling the root by 2 doubles
    // the offset but not the root's own position, giving (1, 2, 4); turning it by 90 degrees
    // swings the offset to (2, 1, 0), giving (3, 1, 0). Detaching the middle with its local values
    // kept drops the root's share and leaves (0, 1, 2).
    const Case cases[] = {
        {"root moved",
         [](Transform& r, Transform&) {
             r.setLocalPosition({5, 0, 0});
         },
         {5, 1, 2}},
        {"root scaled",
         [](Transform& r, Transform&) {
             r.setLocalScale({2, 2, 2});
         },
         {1, 2, 4}},
        {"root turned", [](Transform& r, Transform&) { r.rotate(Vec3::up(), 90.0f); }, {3, 1, 0}},
        {"middle moved in the world",
         [](Transform&, Transform& m) {
             m.setPosition({0, 0, 0});
         },
         {0, 1, 0}},
        {"middle detached", [](Transform&, Transform& m) { m.setParent(nullptr, false); }, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Transform& root = make("root");
        root.setLocalPosition({1, 0, 0});
        Transform& middle = make("middle", &root);
        middle.setLocalPosition({0, 0, 2});
        Transform& leaf = make("leaf", &middle);
        leaf.setLocalPosition({0, 1, 0});
        // This read matters beyond checking the setup: it gives the leaf a chance to store its
        // world pose before the ancestor changes.
        ASSERT_TRUE(approxEqual(leaf.position(), Vec3{1, 1, 2})) << leaf.position();
        c.apply(root, middle);
        EXPECT_TRUE(approxEqual(leaf.position(), c.expected)) << c.change << ": " << leaf.position();
    }
}

TEST_F(TransformTest, ParentingKeepsTheWorldPoseWhenAskedAndTheLocalValuesOtherwise) {
    Transform& parent = make("parent");
    parent.setPosition({5, 0, 0});
    parent.setEulerAngles({0, 45, 0});
    Transform& kept = make("kept");
    kept.setPosition({1, 2, 3});
    kept.setParent(&parent, true);
    EXPECT_TRUE(approxEqual(kept.position(), Vec3{1, 2, 3}));
    EXPECT_TRUE(approxEqual(kept.rotation(), Quat::identity()));

    Transform& local = make("local");
    local.setLocalPosition({1, 0, 0});
    local.setParent(&parent, false);
    EXPECT_TRUE(approxEqual(local.localPosition(), Vec3{1, 0, 0}));

    kept.setParent(nullptr, true);
    EXPECT_TRUE(approxEqual(kept.position(), Vec3{1, 2, 3})) << "detaching keeps the world pose";
    // Only `local` is left: the detached object must also have gone from the parent's list.
    EXPECT_EQ(parent.childCount(), 1u);
}

struct CountingListener : TransformListener {
    int heard = 0;
    void transformChanged() override { ++heard; }
};

TEST_F(TransformTest, AListenerHearsChangesHereAndAboveOnlyWhileItListens) {
    Transform& top = make("Top");
    Transform& middle = make("Middle", &top);
    Transform& leaf = make("Leaf", &middle);
    Transform& aside = make("Aside", &top);
    CountingListener listener;
    leaf.addListener(listener);
    leaf.setLocalPosition({1, 0, 0});
    middle.setLocalScale({2, 2, 2});
    top.setLocalRotation(Quat::euler(0, 90, 0));
    // One notice for each change: the leaf itself, its parent, its grandparent.
    EXPECT_EQ(listener.heard, 3);
    aside.setLocalPosition({5, 0, 0}); // a sibling branch
    EXPECT_EQ(listener.heard, 3);

    leaf.setParent(&aside);
    // How many notices a world-keeping reparent sends is left open, so later checks count from
    // this value instead of a fixed number.
    const int moved = listener.heard;
    EXPECT_GT(moved, 3);
    middle.setLocalPosition({0, 9, 0}); // the old parent
    EXPECT_EQ(listener.heard, moved);
    aside.setLocalPosition({0, 1, 0}); // the new one
    top.setLocalPosition({0, 2, 0});
    EXPECT_EQ(listener.heard, moved + 2);

    // The listener is a local and dies before the fixture's engine does, so it has to be taken off
    // the leaf first.
    leaf.removeListener(listener);
    top.setLocalPosition({0, 3, 0});
    leaf.setLocalPosition({0, 0, 0});
    EXPECT_EQ(listener.heard, moved + 2);
}

TEST_F(TransformTest, AListenedBranchThatLeavesStopsCostingItsOldParent) {
    Transform& top = make("Top");
    Transform& branch = make("Branch", &top);
    Transform& leaf = make("Leaf", &branch);
    CountingListener listener;
    leaf.addListener(listener);
    branch.setParent(nullptr);
    // The detach itself may notify, so the count is taken after it; from here a move of the old
    // parent must add nothing.
    const int heard = listener.heard;
    top.setLocalPosition({1, 0, 0});
    EXPECT_EQ(listener.heard, heard);
    branch.setParent(&top, false);
    top.setLocalPosition({2, 0, 0});
    EXPECT_EQ(listener.heard, heard + 2); // the parenting, then the move
    leaf.removeListener(listener);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    Transform& root = make("root");
    Transform& child = make("child", &root);
    root.setParent(&child);
    // The refused call must leave both links untouched, or the chain would become a loop.
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    Transform& t = make("t");
    t.setEulerAngles({-30, 370, 0});
    EXPECT_TRUE(approxEqual(t.eulerAngles(), Vec3{330, 10, 0}, 1e-3f)) << t.eulerAngles();
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform& t = make("t");
    t.lookAt(Vec3{0, 0, -5});
    // From the origin the target lies along -z. Another 90 degrees about up turns the heading to
    // -x, so the move of 2 along the object's own z ends at (-2, 0, 0), while the same move in
    // world space adds to z.
    EXPECT_TRUE(approxEqual(t.forward(), Vec3::back()));
    t.rotate(Vec3::up(), 90.0f, Space::Self);
    EXPECT_TRUE(approxEqual(t.forward(), Vec3::left()));
    t.translate({0, 0, 2}, Space::Self);
    EXPECT_TRUE(approxEqual(t.position(), Vec3{-2, 0, 0}));
    t.translate({0, 0, 2}, Space::World);
    EXPECT_TRUE(approxEqual(t.position(), Vec3{-2, 0, 2}));
}

TEST_F(TransformTest, RotateInWorldSpaceIgnoresTheParentTurn) {
    Transform& parent = make("parent");
    parent.setEulerAngles({90, 0, 0});
    Transform& child = make("child", &parent);
    child.rotate(Vec3::up(), 90.0f, Space::World);
    // A world-space turn multiplies on the left of the rotation the child already gets from its
    // parent; a turn in its own space would multiply on the right.
    EXPECT_TRUE(approxEqual(child.rotation(), Quat::angleAxis(90, Vec3::up()) * parent.rotation()));
}

TEST_F(TransformTest, MoveAndRotateTowardsArriveExactly) {
    Transform& t = make("t");
    const Vec3 goal{3, 0, 4};
    int steps = 0;
    // The distance is 5, so steps of 2 cover 2, 4 and then 5. The exact comparison needs the last
    // step to land on the goal itself; the limit of 10 ends the loop if it does not.
    while (t.position() != goal && steps < 10) {
        t.setPosition(moveTowards(t.position(), goal, 2.0f));
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    const Quat turn = Quat::euler(0, 100, 0);
    t.setRotation(rotateTowards(t.rotation(), turn, 60.0f));
    EXPECT_NEAR(angle(t.rotation(), turn), 40.0f, 1e-3f);
    // With 40 degrees left, a step of 60 must stop at the target instead of passing it, and give
    // exactly that rotation.
    t.setRotation(rotateTowards(t.rotation(), turn, 60.0f));
    EXPECT_EQ(t.rotation(), turn);
}

} // namespace
} // namespace sw::test
