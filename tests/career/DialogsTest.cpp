/*
 * Exercises the dialogs around a running mission: the offer when time runs out, the control layout
 * ticks, pausing and the time-up bar. Settings are written before startMission, so that the scenes
 * it loads find them. The tests then drive the mission through its named operations or its static
 * clock.
 */
#include "career/PausedScript.h"
#include "MissionHost.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"

#include <array>

namespace sitework {
namespace {

// --- the time-up offer ---------------------------------------------------------------------------------

struct Offer {
    int level;
    int cash;
    bool forCash; // else for a video
};

class TimeUpOffer : public MissionHost, public testing::WithParamInterface<Offer> {};

TEST_P(TimeUpOffer, OffersExactlyOneOptionCashFromMission9WhenThePlayerCanPay) {
    const Offer& c = GetParam();
    settings().setInt("Cash", c.cash);
    startMission(c.level);
    // Sets the static clock by hand, so that the offer comes within the frames below instead of
    // after a whole mission.
    GamePlayScript::currentTime = 60.5f;
    frames(60);
    // A button's own flag can be set while its dialog is hidden, so the dialog is confirmed first.
    ASSERT_TRUE(activeSelf("Canvas/TimeUpDialouge"));
    EXPECT_EQ(activeSelf("Canvas/TimeUpDialouge/CashBtn"), c.forCash);
    EXPECT_EQ(activeSelf("Canvas/TimeUpDialouge/VideoBtn"), !c.forCash);
}

// The price edge is 500 against 499, and the mission edge is 9 against 8, where even 10000 leads
// to the video.
INSTANTIATE_TEST_SUITE_P(Table, TimeUpOffer,
                         testing::Values(Offer{8, 10000, false}, Offer{9, 500, true}, Offer{9, 499, false},
                                         Offer{1, 0, false}, Offer{30, 500, true}, Offer{8, 499, false}));

// --- the layout ticks ----------------------------------------------------------------------------------

struct Ticks {
    int stored; // "Controls"; -1 for never written
    std::array<bool, 3> shown;
};

class LayoutTicks : public MissionHost, public testing::WithParamInterface<Ticks> {};

// The scene shows ticks 1 and 2, which no stored layout would.
TEST_P(LayoutTicks, FollowTheStoredLayoutAndLeaveTiltAsTheSceneHasThem) {
    const Ticks& c = GetParam();
    // Leaving the key unwritten tests the default, which must match layout 0.
    if (c.stored >= 0) {
        settings().setInt("Controls", c.stored);
    }
    startMission(2);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(activeSelf("Canvas/ControlTicks/Tick" + std::to_string(tick)), c.shown[tick]) << tick;
    }
}

// Layouts 0 to 2 show their own tick. 3 and 7 have none, so the scene's ticks 1 and 2 remain.
INSTANTIATE_TEST_SUITE_P(Table, LayoutTicks,
                         testing::Values(Ticks{-1, {true, false, false}}, Ticks{0, {true, false, false}},
                                         Ticks{1, {false, true, false}}, Ticks{2, {false, false, true}},
                                         Ticks{3, {false, true, true}}, Ticks{7, {false, true, true}}));

class Dialogs : public MissionHost {};

TEST_F(Dialogs, ATickOutsideTheListIsAnErrorThatChangesNothing) {
    // Layout 3 keeps the scene's two ticks on, a state that no valid single tick gives, so an
    // unwanted change would show.
    settings().setInt("Controls", 3);
    startMission(2);
    PausedScript& ticks = *object("Canvas/ControlTicks").getComponent<PausedScript>();
    // Valid indexes are 0 to 2, so 3 is the first one past the end.
    ticks.ActiveTick(3);
    EXPECT_TRUE(world().log().contains("PausedScript.ActiveTick: no tick 3 among 3"));
    EXPECT_FALSE(activeSelf("Canvas/ControlTicks/Tick0"));
    EXPECT_TRUE(activeSelf("Canvas/ControlTicks/Tick1"));
    EXPECT_TRUE(activeSelf("Canvas/ControlTicks/Tick2"));
}

TEST_F(Dialogs, PausingPlaysThePauseClipOnce) {
    startMission(2);
    call("pausebuttonclicked");
    EXPECT_EQ(object("SoundManager").getComponent<sw::AudioSource>()->oneShots("Paused"), 1);
    EXPECT_EQ(world().time().scale(), 0.0f);
}

TEST_F(Dialogs, TheTimeUpBarFollowsItsValue) {
    startMission(2);
    call("ShowTimeUpDialouge");
    ASSERT_TRUE(world().call(mission(), "FillerFun", 0.25f));
    EXPECT_FLOAT_EQ(object("Canvas/TimeUpDialouge/Bar").getComponent<sw::Image>()->fillAmount(), 0.25f);
    call("ShowTimeUpGameOver");
    EXPECT_FALSE(activeSelf("Canvas/TimeUpDialouge"));
    // GameComplete is set by failure as well as success; the failed panel tells the two apart.
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_TRUE(activeSelf("Canvas/failedImg"));
}

} // namespace
} // namespace sitework
