/*
 * Steps a world frame by frame and checks when postponed work runs: calls made by name, coroutine
 * sequences and tweens. A test schedules something on a component, advances frames at 60 to the
 * second and reads what the component collected. Many frame counts sit right at the due moment, so
 * a different step length would break the expectations. Time scale, deactivation and destruction
 * are changed between steps to see what they stop.
 */
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

struct SchedulerTest : ::testing::Test {
    std::vector<std::string> journal; // outlives the world, whose teardown still reports to it
    Engine engine{{&Probe::registerType}};
    // Bound through engine, so it has to be declared after it.
    World& world = *engine.world;
};

// 0.5 s is 30 frames: 29 pass, the 100 at scale zero add nothing, and one more makes the call due.
TEST_F(SchedulerTest, DelayedCallFiresAfterItsScaledSeconds) {
    Probe& p = world.createObject("a").addComponent<Probe>();
    p.invoke("Ping", 0.5f);
    EXPECT_TRUE(p.isInvoking("Ping"));
    engine.frames(29);
    EXPECT_EQ(p.calls, 0);
    world.time().setScale(0.0f);
    engine.frames(100);
    EXPECT_EQ(p.calls, 0) << "scaled time stands still";
    world.time().setScale(1.0f);
    engine.frames(1);
    EXPECT_EQ(p.calls, 1);
    EXPECT_FALSE(p.isInvoking("Ping"));
}

TEST_F(SchedulerTest, DelayedCallFiresOnADisabledComponentButNotADestroyedOne) {
    Probe& disabled = world.createObject("disabled").addComponent<Probe>();
    Probe& destroyed = world.createObject("destroyed").addComponent<Probe>();
    disabled.invoke("Ping", 0.1f);
    destroyed.invoke("Ping", 0.1f);
    disabled.setEnabled(false);
    // Taken before the destroy, because afterwards the plain reference must not be used, while the
    // Ref can still tell that its target is gone.
    Ref<Probe> destroyedRef(destroyed);
    world.destroy(destroyed.gameObject());
    engine.frames(10);
    EXPECT_EQ(disabled.calls, 1);
    EXPECT_FALSE(destroyedRef);
}

TEST_F(SchedulerTest, UnknownOperationIsALoggedErrorNotACall) {
    Probe& p = world.createObject("a").addComponent<Probe>();
    p.invoke("Pong", 0.1f);
    engine.frames(10);
    EXPECT_EQ(p.calls, 0);
    EXPECT_TRUE(world.log().contains("Probe: no operation \"Pong\" to invoke"));
}

TEST_F(SchedulerTest, CallsDueInTheSameFrameFireInTheirDueOrder) {
    Probe& late = world.createObject("late").addComponent<Probe>();
    Probe& early = world.createObject("early").addComponent<Probe>();
    // A first frame passes before the journal is attached, which keeps anything the probes report
    // in it out of the exact comparison.
    world.frame();
    late.journal = early.journal = &journal;
    // Both delays are shorter than one frame of about 0.0167 s, and the later one is invoked
    // first, so firing in invoke order would give the wrong list.
    late.invoke("Ping", 0.01f);
    early.invoke("Ping", 0.005f);
    world.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"early:Ping", "late:Ping"}));
}

struct Sequencer : Component {
    std::vector<std::string> steps;
    Routine waits(float seconds) {
        steps.push_back("begin");
        co_await waitSeconds(seconds);
        steps.push_back("after seconds");
        co_await nextFrame();
        steps.push_back("after frame");
    }
    Routine forever() {
        for (;;) {
            co_await nextFrame();
            steps.push_back("tick");
        }
    }
};

// 1 s is 60 frames, made up of the 30 before the stop and the 29 + 1 after it; the 200 in between
// add nothing.
TEST_F(SchedulerTest, SequenceWaitsScaledSecondsStandsStillAtScaleZeroAndResumes) {
    auto& s = world.createObject("s").addComponent<Sequencer>();
    s.startRoutine(s.waits(1.0f));
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    engine.frames(30);
    world.time().setScale(0.0f);
    engine.frames(200);
    EXPECT_EQ(s.steps.size(), 1u);
    world.time().setScale(1.0f);
    engine.frames(29);
    EXPECT_EQ(s.steps.size(), 1u);
    engine.frames(1);
    EXPECT_EQ(s.steps.back(), "after seconds");
    engine.frames(1);
    EXPECT_EQ(s.steps.back(), "after frame");
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, NextFrameWaitsRunAtTimeScaleZero) {
    auto& s = world.createObject("s").addComponent<Sequencer>();
    world.time().setScale(0.0f);
    s.startRoutine(s.forever());
    // Three ticks in three frames: nextFrame counts frames, not scaled seconds.
    engine.frames(3);
    EXPECT_EQ(s.steps.size(), 3u);
}

TEST_F(SchedulerTest, SequencesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    auto& a = world.createObject("a").addComponent<Sequencer>();
    auto& b = world.createObject("b").addComponent<Sequencer>();
    a.startRoutine(a.forever());
    b.startRoutine(b.forever());
    engine.frames(2);
    a.gameObject().setActive(false);
    world.destroy(b.gameObject());
    engine.frames(3);
    // b is not read again once destroyed; the count of running routines at the end covers it.
    EXPECT_EQ(a.steps.size(), 2u);
    a.gameObject().setActive(true);
    engine.frames(3);
    EXPECT_EQ(a.steps.size(), 2u) << "reactivation does not bring a stopped sequence back";
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, SeveralSequencesRunAtOnceAndStopExplicitly) {
    auto& s = world.createObject("s").addComponent<Sequencer>();
    s.startRoutine(s.forever());
    s.startRoutine(s.forever());
    engine.frames(2);
    // Two sequences times two frames gives four ticks, collected in the same steps.
    EXPECT_EQ(s.steps.size(), 4u);
    s.stopAllRoutines();
    engine.frames(2);
    EXPECT_EQ(s.steps.size(), 4u);
}

struct Tweened : Component {
    std::vector<float> values;
    void Step(float v) { values.push_back(v); }
    static void registerType(TypeRegistry& registry) {
        registry.add<Tweened>("Tweened").op("Step", &Tweened::Step);
    }
};

TEST(TweenTest, LastStepDeliversTheEndValueExactlyAndStopsWithItsOwner) {
    Engine engine{{&Tweened::registerType}};
    World& world = *engine.world;
    auto& t = world.createObject("t").addComponent<Tweened>();
    t.tweenValue(0.3f, 1.0f, "Step", 0.5f);
    engine.frames(40);
    // 0.5 s gives 30 steps; the 10 spare frames would add values if the tween ran on.
    ASSERT_EQ(t.values.size(), 30u);
    EXPECT_EQ(t.values.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(t.values.begin(), t.values.end()));

    auto& gone = world.createObject("gone").addComponent<Tweened>();
    gone.tweenValue(0.0f, 1.0f, "Step", 1.0f);
    world.destroy(gone.gameObject());
    engine.frames(2);
    // Zero also requires the first tween to have ended, since both run in this world.
    EXPECT_EQ(world.tweens().running(), 0u);
}

TEST(TweenTest, ScaleTweenEndsOnItsTarget) {
    Engine engine;
    World& world = *engine.world;
    GameObject& object = world.createObject("o");
    world.tweens().scale(object, Vec3::zero(), Vec3{2, 2, 2}, 0.25f);
    // 0.25 s is 15 frames, so 20 leave room to overrun the target.
    engine.frames(20);
    EXPECT_EQ(object.transform().localScale(), (Vec3{2, 2, 2}));
}

} // namespace
} // namespace sw::test
