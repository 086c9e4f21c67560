/*
 * Pins down when component callbacks run, using probes that write "object:event" lines to a shared
 * journal and count their updates. Tests change activity, enablement, time or ownership, step the
 * world by whole frames, then compare the journal in exact order. Waking and enabling happen
 * inside the call that causes them, starting waits for the next frame, and freeing waits for the
 * frame's end. The later tests cover phase order, fixed steps under scaled time, and pause
 * notifications.
 */
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace sw::test {
namespace {

using Journal = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still reports to it
    Engine engine{{&Probe::registerType}};
    World& world = *engine.world;

    Probe& probe(GameObject& object) { return object.addComponent<Probe>(&journal); }
    // An inactive object with a probe, so the probe is attached before anything wakes.
    GameObject& dormant(const std::string& name, Transform* parent = nullptr) {
        GameObject& object = world.createObject(name, parent);
        object.setActive(false);
        probe(object);
        return object;
    }
};

TEST_F(LifecycleTest, WakeAndEnableRunAtOnceAndStartBeforeTheFirstUpdate) {
    GameObject& object = world.createObject("a");
    Probe& p = probe(object);
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable"}));
    EXPECT_EQ(p.updates, 0);
    // One frame runs start and then update, so updates is already 1 when it ends.
    world.frame();
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "a:start"}));
    EXPECT_EQ(p.updates, 1);
    world.frame();
    EXPECT_EQ(p.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:start"), 1);
}

TEST_F(LifecycleTest, ParentWakesBeforeItsChildren) {
    GameObject& parent = dormant("parent");
    // This makes the child active in itself only; with its parent inactive nothing wakes until the
    // parent is switched on below, and then the parent goes first.
    dormant("child", &parent.transform()).setActive(true);
    EXPECT_TRUE(journal.empty()) << "a child of an inactive parent never wakes";
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"parent:awake", "parent:enable", "child:awake", "child:enable"}));
}

TEST_F(LifecycleTest, ObjectThatWasNeverActiveNeverWakes) {
    GameObject& object = dormant("never");
    engine.frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(object.getComponent<Probe>()->updates, 0);
}

TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutWakingAgain) {
    GameObject& object = world.createObject("a");
    Probe& p = probe(object);
    world.frame();
    object.setActive(false);
    world.frame();
    EXPECT_EQ(p.updates, 1);
    // Going inactive and back gives a second enable but no second awake or start; the frame spent
    // inactive leaves updates at 1, so the total is 2.
    object.setActive(true);
    world.frame();
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "a:start", "a:disable", "a:enable"}));
    EXPECT_EQ(p.updates, 2);
}

TEST_F(LifecycleTest, DisabledComponentStaysAwakeButGetsNoFrames) {
    GameObject& object = dormant("a");
    Probe& p = *object.getComponent<Probe>();
    // Disabled before the object is first active, so activation wakes the probe but skips enable;
    // enable and start come only after setEnabled(true).
    p.setEnabled(false);
    object.setActive(true);
    EXPECT_EQ(journal, (Journal{"a:awake"}));
    world.frame();
    EXPECT_EQ(p.updates, 0) << "start waits until the component is enabled";
    p.setEnabled(true);
    world.frame();
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "a:start"}));
    EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, ActiveInHierarchyNeedsEveryAncestor) {
    GameObject& root = world.createObject("root");
    GameObject& middle = world.createObject("middle", &root.transform());
    GameObject& leaf = world.createObject("leaf", &middle.transform());
    middle.setActive(false);
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    middle.setActive(true);
    root.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // With no parent the leaf is a root, so only its own active flag counts.
    leaf.transform().setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "detached from the inactive root";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndCallbacksStopAtOnce) {
    GameObject& object = world.createObject("a");
    Probe& p = probe(object);
    Ref<GameObject> ref(object);
    world.frame();
    world.destroy(object);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_FALSE(object.activeInHierarchy());
    // Switched on only now, so an "a:update" line could come only from the frame after destroy.
    // Object and p are gone once that frame ends, which is why the rest is checked through ref,
    // the journal and find.
    p.journalFrames = true;
    world.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "a:destroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:update"), 0) << "no update once destroyed";
    EXPECT_EQ(world.find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    GameObject& parent = world.createObject("parent");
    Ref<GameObject> child(world.createObject("child", &parent.transform()));
    probe(*child);
    world.destroy(parent);
    world.frame();
    EXPECT_FALSE(child);
    EXPECT_EQ(journal.back(), "child:destroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInScaledTime) {
    Ref<GameObject> ref(world.createObject("a"));
    // At 1/60 s a frame the 0.5 s delay takes 30 frames: 29 here, none while the scale is 0, and
    // the last one after it returns to 1.
    world.destroy(*ref, 0.5f);
    engine.frames(29);
    EXPECT_TRUE(ref);
    world.time().setScale(0.0f);
    engine.frames(10);
    EXPECT_TRUE(ref) << "time scale 0 holds the delay";
    world.time().setScale(1.0f);
    engine.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject& object = world.createObject("a");
    Ref<Probe> p(probe(object));
    world.destroy(*p);
    EXPECT_EQ(object.getComponent<Probe>(), nullptr) << "a destroyed component is gone for lookups at once";
    world.frame();
    EXPECT_FALSE(p);
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "a:disable", "a:destroy"}));
    EXPECT_NE(world.find("a"), nullptr);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // Calling through an empty Ref throws, which gives the frame a failing callback; its object is
    // made first, so the good probe's turn comes after it.
    struct Thrower : Component {
        Ref<GameObject> nothing;
        void update() override { nothing->setActive(false); }
    };
    world.createObject("bad").addComponent<Thrower>();
    Probe& p = probe(world.createObject("good"));
    engine.frames(2);
    EXPECT_EQ(p.updates, 2);
    ASSERT_FALSE(world.log().lines().empty());
    EXPECT_NE(world.log().lines().front().text.find("update: empty reference"), std::string::npos);
}

// --- frame order
// ---------------------------------------------------------------------------------------------

struct OrderProbe : Component {
    std::vector<std::string>* journal = nullptr;
    void start() override { journal->push_back("start"); }
    void fixedUpdate() override { journal->push_back("fixed"); }
    void update() override {
        journal->push_back("update");
        // The sequence loops for ever, so it must be started just once; a second start would add
        // another "sequence" line per frame.
        if (!sequenceStarted) {
            sequenceStarted = true;
            startRoutine(sequence());
        }
    }
    void lateUpdate() override { journal->push_back("late"); }
    Routine sequence() {
        for (;;) {
            // The wait comes first, so the first frame logs no "sequence" and the second logs it
            // between update and late.
            co_await nextFrame();
            journal->push_back("sequence");
        }
    }
    bool sequenceStarted = false;
};

TEST_F(LifecycleTest, FrameRunsStartPhysicsUpdateSequencesLateInOrder) {
    auto& p = world.createObject("order").addComponent<OrderProbe>();
    // Set after addComponent, which is early enough because no callback overridden here runs
    // before the first frame.
    p.journal = &journal;
    world.time().setFrameTime(0.04f); // exactly two fixed steps a frame
    engine.frames(2);
    EXPECT_EQ(journal, (Journal{"start", "fixed", "fixed", "update", "late", "fixed", "fixed", "update",
                                "sequence", "late"}));
}

// In its per-frame callback, changes the components after it in the frame's order.
struct Meddler : Component {
    Ref<Probe> disable;
    Ref<Probe> enable;
    Ref<Probe> destroy;
    void update() override {
        disable->setEnabled(false);
        enable->setEnabled(true);
        world().destroy(*destroy);
    }
};

TEST_F(LifecycleTest, ComponentsChangedDuringThePhaseThatVisitsThemFollowAtOnce) {
    Meddler& meddler = world.createObject("meddler").addComponent<Meddler>();
    Probe& disabled = probe(world.createObject("disabled"));
    Probe& enabled = probe(world.createObject("enabled"));
    Probe& destroyed = probe(world.createObject("destroyed"));
    destroyed.journalFrames = true; // it is freed at the end of the frame: the journal tells
    // The meddler's references are still empty in this frame, so its update throws at its first
    // line and is logged; the three probes each reach one update.
    world.frame();
    enabled.setEnabled(false);
    meddler.disable = disabled;
    meddler.enable = enabled;
    meddler.destroy = destroyed;
    // Objects take their turn in creation order, so the meddler acts before the three it changes:
    // disabled stays at 1 update, enabled reaches 2, and destroyed adds no second line.
    world.frame();
    EXPECT_EQ(disabled.updates, 1) << "disabled before its turn: no update";
    EXPECT_EQ(enabled.updates, 2) << "enabled before its turn: updated in the same pass";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed:update"), 1)
        << "destroyed before its turn: silent at once";
}

TEST(FramePhasesTest, ATypeIsVisitedInThePhasesItOrAnyBaseOverrides) {
    struct Late : Probe {
        // An empty body still counts: what matters is that the function is overridden, not what it
        // does.
        void lateUpdate() override {}
    };
    EXPECT_EQ(FramePhases::of<Component>(), 0u);
    // Phases are bits joined with |, and a type that overrides none of them gets 0.
    EXPECT_EQ(FramePhases::of<Probe>(), FramePhases::fixedUpdate | FramePhases::update);
    EXPECT_EQ(FramePhases::of<Late>(),
              FramePhases::fixedUpdate | FramePhases::update | FramePhases::lateUpdate);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Probe& p = probe(world.createObject("a"));
    engine.frames(60); // one second at 1/60
    // One second at 0.02 s a step gives 50 steps.
    EXPECT_EQ(p.fixedUpdates, 50);
    world.time().setScale(0.0f);
    engine.frames(60);
    EXPECT_EQ(p.fixedUpdates, 50);
    EXPECT_EQ(p.updates, 120) << "frames go on at time scale 0";
}

TEST_F(LifecycleTest, HugeFrameTimesAndScalesAreCutAndAFrameRunsAtMostItsCapOfSteps) {
    Probe& p = probe(world.createObject("a"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    world.time().setFrameTime(1e30f);
    world.time().setScale(1e30f);
    EXPECT_EQ(world.time().frameTime(), Time::maxFrameTime);
    EXPECT_EQ(world.time().scale(), Time::maxScale);
    // NaN compares false against either limit, so clamping alone could let it through.
    world.time().setFrameTime(nan);
    world.time().setScale(nan);
    EXPECT_EQ(world.time().frameTime(), Time::maxFrameTime) << "NaN leaves the frame time as it was";
    EXPECT_EQ(world.time().scale(), Time::maxScale) << "NaN leaves the scale as it was";

    engine.frames(2);
    EXPECT_EQ(p.fixedUpdates, 2 * Time::maxStepsPerFrame) << "the time beyond the cap is dropped, not owed";
    world.time().setFrameTime(1.0f / 60.0f);
    world.time().setScale(1.0f);
    // One second at normal speed gives just the usual 50 steps; time owed from the capped frames
    // would show up as extra ones.
    engine.frames(60);
    EXPECT_EQ(p.fixedUpdates, 2 * Time::maxStepsPerFrame + 50) << "no catch-up after a capped frame";
}

TEST(TimeTest, DeltaGameTimeAndFrameCountFollowTheScale) {
    Engine engine;
    World& world = *engine.world;
    // 30 frames at 1/60 s make 0.5 s. The next, at half scale, lasts 1/120 s of game time but
    // still 1/60 s unscaled, and counts as frame 31.
    engine.frames(30);
    EXPECT_NEAR(world.time().time(), 0.5, 1e-6);
    world.time().setScale(0.5f);
    world.frame();
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(world.time().frameCount(), 31u);
    world.time().setScale(-3.0f);
    EXPECT_EQ(world.time().scale(), 0.0f) << "a negative scale is no time at all";
}

} // namespace
} // namespace sw::test

namespace sw::test {
namespace {

struct PauseListener : Component {
    std::vector<bool> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST(PauseTest, PauseNotificationReachesRunningComponentsOnly) {
    Engine engine;
    World& world = *engine.world;
    auto& awake = world.createObject("awake").addComponent<PauseListener>();
    auto& asleep = world.createObject("asleep").addComponent<PauseListener>();
    world.frame();
    // Inactive when the pause comes, so it hears neither call; the other gets both at once, with
    // no frame between.
    asleep.gameObject().setActive(false);
    world.setPaused(true);
    world.setPaused(false);
    EXPECT_EQ(awake.heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep.heard.empty());
}

} // namespace
} // namespace sw::test
