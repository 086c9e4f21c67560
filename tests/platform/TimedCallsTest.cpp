/*
 * Steps an engine frame by frame to check when a timeline fires its calls and what holds it back.
 * The timeline sits on the same object as the animator but reaches it by object and component
 * name, so the animator's state shows which call ran last. Calls are loaded through field reading
 * before Play is called.
 */
#include "platform/ui/TimedCalls.h"

#include "platform/render/Animator.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// A swing whose timeline plays two states of an animator by name.
class TimedCallsTest : public testing::Test {
protected:
    Engine engine;
    World& world = *engine.world;
    GameObject& hammer = world.createObject("Hammer");
    Animator& animator = hammer.addComponent<Animator>();
    TimedCalls& timeline = hammer.addComponent<TimedCalls>();

    void setCalls(const nlohmann::json& calls) { readField(timeline, "calls", calls); }
    static nlohmann::json playAt(float after, const std::string& state) {
        return {{"after", after},
                {"call",
                 {{"target", "Hammer"}, {"component", "Animator"}, {"operation", "Play"}, {"arg", state}}}};
    }
};

TEST_F(TimedCallsTest, EachCallFollowsAtItsTimeAfterPlayAndStandsStillWhilePaused) {
    setCalls(nlohmann::json::array({playAt(0.2f, "Strike"), playAt(0.5f, "Rest")}));
    engine.frames(30);
    EXPECT_EQ(animator.state(), "") << "nothing before Play";
    timeline.Play();
    // The counts fit 60 frames a second: 0.2 s falls on frame 12, so 11 frames leave the state
    // empty and one more sets Strike.
    engine.frames(11);
    EXPECT_EQ(animator.state(), "");
    engine.frames(1);
    EXPECT_EQ(animator.state(), "Strike");
    world.time().setScale(0.0f);
    engine.frames(60);
    EXPECT_EQ(animator.state(), "Strike");
    world.time().setScale(1.0f);
    // 12 + 18 = 30 frames make 0.5 s, so the 60 frames at scale 0 must have added nothing.
    engine.frames(18);
    EXPECT_EQ(animator.state(), "Rest");
}

TEST_F(TimedCallsTest, StopDropsTheCallsStillToCome) {
    setCalls(nlohmann::json::array({playAt(0.2f, "Strike")}));
    EXPECT_TRUE(world.call(timeline, "Play"));
    EXPECT_TRUE(world.call(timeline, "Stop"));
    engine.frames(30);
    EXPECT_EQ(animator.state(), "");
}

TEST_F(TimedCallsTest, SceneDataThatIsNotATimedCallIsRejected) {
    // In order: no call, a negative time, an extra key, an operation Animator does not offer. The
    // rest of each entry is valid, so one fault alone must cause the throw.
    const nlohmann::json bad[] = {
        {{"after", 0.2}},
        {{"after", -1}, {"call", playAt(0, "Strike")["call"]}},
        {{"after", 0.2}, {"call", playAt(0, "Strike")["call"]}, {"when", 1}},
        {{"after", 0.2}, {"call", {{"target", "Hammer"}, {"component", "Animator"}, {"operation", "Fly"}}}},
    };
    for (const nlohmann::json& call : bad) {
        SCOPED_TRACE(call.dump());
        EXPECT_THROW(setCalls(nlohmann::json::array({call})), FieldError);
    }
}

} // namespace
} // namespace sw::test
