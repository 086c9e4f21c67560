#include "MissionHost.h"
#include "platform/audio/AudioSource.h"
#include "progress/Data_Orn.h"

#include <vector>

namespace sitework {
namespace {

// --- the count-up ----------------------------------------------------------------------------------------

struct CountUp {
    float frameTime;
    int secondsLeft;
    int bonusStep; // per frame: 1200 × frame time, its fraction lost
    int timeStep;  // per frame: 400 × frame time, its fraction lost
};

class CountUpStages : public MissionHost, public testing::WithParamInterface<CountUp> {
protected:
    // The values of each frame of the count-up, from the frame the dialog opens until the total is reached.
    struct Frames {
        std::vector<float> bonus, time, total;
    };
    Frames countUp() {
        Frames seen;
        const sw::GameObject& dialog = object("Canvas");
        for (int frame = 0; frame < 20000 && mission().currentTotal < mission().totalCoins; ++frame) {
            world().frame();
            if (!dialog.transform().find("CompleteDialog")->gameObject().activeSelf()) {
                continue;
            }
            seen.bonus.push_back(mission().currentDisplayScore);
            seen.time.push_back(mission().currentDisplayTime);
            seen.total.push_back(mission().currentTotal);
        }
        return seen;
    }
};

// The steps between the distinct values a stage took, in order.
std::vector<int> steps(const std::vector<float>& values) {
    std::vector<int> found;
    float last = 0.0f;
    for (float value : values) {
        if (value != last) {
            found.push_back(static_cast<int>(value - last));
            last = value;
        }
    }
    return found;
}

void expectSteps(const std::vector<float>& values, int step, int target, const char* stage) {
    const std::vector<int> found = steps(values);
    ASSERT_FALSE(found.empty()) << stage;
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        EXPECT_EQ(found[i], step) << stage << " step " << i;
    }
    EXPECT_LE(found.back(), step) << stage << ": the last step is cut at the target";
    EXPECT_EQ(values.back(), static_cast<float>(target)) << stage;
}

TEST_P(CountUpStages, EachStageMovesOnceAFrameLosingTheFractionAndStopsExactlyOnItsTarget) {
    const CountUp& c = GetParam();
    host().setFrameTime(c.frameTime);
    startMission(1);
    GamePlayScript::currentTime = static_cast<float>(c.secondsLeft) + 0.75f;
    call("ShowGameComplete");
    ASSERT_EQ(mission().totalCoins, 2000 + c.secondsLeft);

    const Frames seen = countUp();
    expectSteps(seen.bonus, c.bonusStep, 2000, "bonus");
    expectSteps(seen.time, c.timeStep, c.secondsLeft, "time");
    expectSteps(seen.total, c.bonusStep, 2000 + c.secondsLeft, "total");
    EXPECT_EQ(text("Canvas/CompleteDialog/TotalCoins"), std::to_string(2000 + c.secondsLeft));
    EXPECT_EQ(text("Canvas/CompleteDialog/CompleteTime"), std::to_string(c.secondsLeft));
    EXPECT_EQ(text("Canvas/CashText"), "2000");

    // One stage after the other: the time stage starts in the frame the bonus has been seen complete.
    const auto firstMove = [](const std::vector<float>& values) {
        return std::find_if(values.begin(), values.end(), [](float v) { return v > 0.0f; }) - values.begin();
    };
    const auto bonusDone = std::find(seen.bonus.begin(), seen.bonus.end(), 2000.0f) - seen.bonus.begin();
    EXPECT_EQ(firstMove(seen.time), bonusDone + 1);
    const auto timeDone =
        std::find(seen.time.begin(), seen.time.end(), static_cast<float>(c.secondsLeft)) - seen.time.begin();
    EXPECT_EQ(firstMove(seen.total), timeDone + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CountUpStages,
                         testing::Values(CountUp{1.0f / 60.0f, 45, 20, 6},   // 6, not 6.67, per frame
                                         CountUp{1.0f / 60.0f, 1000, 20, 6}, // about 360 a second
                                         CountUp{1.0f / 30.0f, 45, 40, 13}, CountUp{0.05f, 100, 60, 20}));

class Results : public MissionHost {};

TEST_F(Results, NoSecondsLeftLeavesTheTimeTextAndTotalsExactly2000) {
    startMission(1);
    GamePlayScript::currentTime = 0.4f;
    call("ShowGameComplete");
    seconds(8.0f);
    EXPECT_EQ(text("Canvas/CompleteDialog/CompleteTime"), "--");
    EXPECT_EQ(text("Canvas/CompleteDialog/TotalCoins"), "2000");
    EXPECT_EQ(mission().currentDisplayTime, 0.0f);
}

// Three sequences of eight ticks, 0.1 s and a frame apart. With no time to count, the time and total stages
// start theirs in the same frame: sharing the counter they tick two at a time, and the one still waiting when
// the other resets the counter ticks eight more on its own.
TEST_F(Results, CountUpTicksEightPerSequenceAndOverlappingSequencesTopUp) {
    startMission(1);
    const sw::AudioSource& effects = *object("SoundManager").getComponent<sw::AudioSource>();
    GamePlayScript::currentTime = 0.4f;
    call("ShowGameComplete");
    std::vector<int> tickFrames; // the frame of each tick
    for (int frame = 0; frame < 600; ++frame) {
        world().frame();
        for (int tick = static_cast<int>(tickFrames.size()); tick < effects.oneShots("Counter"); ++tick) {
            tickFrames.push_back(frame);
        }
    }
    ASSERT_EQ(tickFrames.size(), 24u);
    const auto gap = [&](std::size_t tick) { return tickFrames[tick] - tickFrames[tick - 1]; };
    for (std::size_t tick = 1; tick < 8; ++tick) {
        EXPECT_EQ(gap(tick), 7) << "bonus stage tick " << tick;
    }
    for (std::size_t tick = 9; tick < 16; tick += 2) {
        EXPECT_EQ(gap(tick), 0) << "two sequences tick in the same frame, tick " << tick;
    }
    for (std::size_t tick = 17; tick < 24; ++tick) {
        EXPECT_EQ(gap(tick), 7) << "the sequence left over, tick " << tick;
    }
    EXPECT_EQ(mission().count, 0.0f);
}

// --- skipping a mission after a video ----------------------------------------------------------------

struct Skip {
    int played;
    int unlocked;
    int unlockedAfter;
};

class SkipLevel : public MissionHost, public testing::WithParamInterface<Skip> {};

TEST_P(SkipLevel, UnlocksTheNextOnlyFromTheHighestUnlockedMissionBelow30ThenShowsTheLevels) {
    const Skip& c = GetParam();
    settings().setInt("T_Levels", c.unlocked);
    startMission(c.played);
    call("ShowGameOver");
    Data_Orn::AdType = Data_Orn::SkipLevel;
    Data_Orn::RewardedAdWatched(world());

    EXPECT_EQ(settings().getInt("T_Levels"), c.unlockedAfter);
    EXPECT_EQ(settings().getInt("C_Level"), c.played);
    EXPECT_EQ(settings().getInt("Cash"), 0);
    EXPECT_TRUE(object("Canvas/Loading").activeSelf());
    seconds(1.95f);
    EXPECT_FALSE(world().scenes().hasRequests());
    seconds(0.05f);
    EXPECT_TRUE(world().scenes().hasRequests());
    frames(1);
    EXPECT_EQ(activeScene(), "LevelSelection");
}

INSTANTIATE_TEST_SUITE_P(Table, SkipLevel,
                         testing::Values(Skip{5, 5, 6}, Skip{29, 29, 30}, Skip{3, 5, 5}, Skip{30, 30, 30}));

// --- continuing from the result dialogs --------------------------------------------------------------

struct Continue {
    const char* operation;
    const char* scene;
    float scaleAfter; // restart and home set time running again, next leaves it
    float secondsToLoad;
};

class Continuation : public MissionHost, public testing::WithParamInterface<Continue> {};

TEST_P(Continuation, LoadsItsSceneTwoScaledSecondsAfterTheButton) {
    const Continue& c = GetParam();
    startMission(4);
    seconds(1.0f);
    ASSERT_EQ(activeScene(), "GameEnv");
    const GamePlayScript* played = GamePlayScript::instance.get();
    world().time().setScale(0.5f);
    call(c.operation);

    EXPECT_EQ(world().time().scale(), c.scaleAfter);
    EXPECT_TRUE(object("Canvas/Loading").activeSelf());
    seconds(c.secondsToLoad - 0.05f);
    EXPECT_FALSE(world().scenes().hasRequests());
    seconds(0.05f);
    EXPECT_TRUE(world().scenes().hasRequests());
    frames(1);
    EXPECT_EQ(activeScene(), c.scene);
    EXPECT_NE(GamePlayScript::instance.get(), played);
}

INSTANTIATE_TEST_SUITE_P(Table, Continuation,
                         testing::Values(Continue{"NextClicked", "LevelSelection", 0.5f, 4.0f},
                                         Continue{"RestartClicked", "GamePlay", 1.0f, 2.0f},
                                         Continue{"HomeClicked", "MainMenu", 1.0f, 2.0f}));

TEST_F(Results, NextWritesTheNumberOfTheMissionJustPlayed) {
    startMission(7);
    call("ShowGameComplete");
    call("NextClicked");
    EXPECT_EQ(settings().getInt("C_Level"), 7);
}

// Subscribers hear of the vehicle when it is already unlocked and selected.
TEST_F(Results, VehicleVideoNotifiesAfterUnlockingAndSelecting) {
    startMission(2);
    int heard = 0;
    int selectedWhenHeard = -1;
    GamePlayScript::OnProWatchVideoVehicle.subscribe(this, [&] {
        ++heard;
        selectedWhenHeard = settings().getInt("Vehicle6Pro");
    });
    Data_Orn::AdType = Data_Orn::PremiumSandThrower;
    Data_Orn::RewardedAdWatched(world());
    GamePlayScript::OnProWatchVideoVehicle.unsubscribe(this);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(selectedWhenHeard, 1);
    EXPECT_EQ(settings().getInt("Vehicle5Status"), 1);
}

} // namespace
} // namespace sitework
