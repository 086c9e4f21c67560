/*
 * Moves objects into the triggers of mission 2 and checks the flags, sounds and log lines that
 * follow. The fixture loads the mission and sets time running, and moveTo places an object and
 * lets the world react. One test removes the controller to show which effects the triggers have by
 * themselves.
 */
#include "career/pointScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "tests/career/MissionFixture.h"

namespace sitework::career::test {
namespace {

class FailureTrigger : public MissionTest {
protected:
    FailureTrigger() {
        load(2);
        world().time().setScale(1.0f);
    }
    void moveTo(const std::string& path, sw::Vec3 position) {
        object(path).transform().setPosition(position);
        // Setting a position does not run the world, so the trigger needs this short time to
        // notice the overlap.
        seconds(0.1f);
    }
};

TEST_F(FailureTrigger, TheCheckpointFindsItsSoundsByName) {
    auto& checkpoint = component<pointScript>("Runner");
    EXPECT_EQ(checkpoint.ad1.get(), &component<sw::AudioSource>("checkPointSoundEffect"));
    EXPECT_EQ(checkpoint.ad2.get(), &component<sw::AudioSource>("winerSoundEffect"));
    EXPECT_EQ(checkpoint.ad3.get(), &component<sw::AudioSource>("LoseAudioEffect"));
}

TEST_F(FailureTrigger, AHurdlePlaysTheLoseSound) {
    moveTo("Runner", {100, 0, -18.5f});
    EXPECT_TRUE(pointScript::over);
    EXPECT_TRUE(component<sw::AudioSource>("LoseAudioEffect").isPlaying());
    EXPECT_FALSE(component<sw::AudioSource>("checkPointSoundEffect").isPlaying());
}

// The mission controller has gone: the triggers still latch, and nothing breaks.
TEST_F(FailureTrigger, WithoutAControllerTheTriggersOnlyLatch) {
    world().destroy(object("GameManager"));
    // Lets the destruction take effect, so that the static instance reads as empty before a
    // trigger fires.
    frames(1);
    ASSERT_FALSE(GamePlayScript::instance);

    moveTo("Runner", {100, 0, 20});
    EXPECT_TRUE(pointScript::over);
    // Called directly, it clears the latch even with no controller present.
    component<pointScript>("Runner").GameOverCall();
    EXPECT_FALSE(pointScript::over);

    moveTo("PlayerMachine", {-100, 0, 30});
    EXPECT_TRUE(GamePlayScript::isgameover);
    EXPECT_FALSE(component<sw::BoxCollider>("Water").enabled());
    EXPECT_TRUE(world().log().contains("Game Failed"));
    // The failure report depends on the controller, so the count stays 0 although the failure was
    // latched.
    EXPECT_EQ(world().services().log().count("analytics.progression fail Level2"), 0u);
    for (const auto& line : world().log().lines()) {
        EXPECT_NE(line.level, sw::Log::Level::Error) << line.text;
    }
}

} // namespace
} // namespace sitework::career::test
