/*
 * Drives the counting operations of the mission controller and checks the panel text, the bars and
 * the Cash setting they change. A table runs six operations through one test, and the other tests
 * look at the display, where operations can share a count, a text or a bar. Part of the filler
 * bar's movement needs game time, so those tests unfreeze the world and let it run before the
 * later readings.
 */
#include "career/GamePlayScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/career/MissionFixture.h"

#include <functional>

namespace sitework::career::test {
namespace {

struct Counter {
    const char* name;
    void (GamePlayScript::*operation)();
    int completesAt;
};

class Counters : public MissionTest, public testing::WithParamInterface<Counter> {};

// The mission completes on exactly the call that reaches the count, pays once, and never again.
TEST_P(Counters, CompleteOnceAtTheirCount) {
    const Counter& counter = GetParam();
    load(5);
    GamePlayScript& script = controller();
    const int reward = 100 + 2000; // mission 5 has 100 s, the clock has not started
    // Starts at 1 and so makes completesAt - 1 calls: 3 for CheckTrainBar, whose fourth call
    // follows the checks.
    for (int call = 1; call < counter.completesAt; ++call) {
        (script.*counter.operation)();
    }
    EXPECT_FALSE(GamePlayScript::GameComplete);
    EXPECT_EQ(cash(), 0);
    // The lookup passes over inactive objects, so null means that the completion panel is not
    // shown yet.
    EXPECT_EQ(world().find("Canvas/completeImg"), nullptr);

    (script.*counter.operation)();
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_EQ(cash(), reward);
    EXPECT_TRUE(object("Canvas/completeImg").activeInHierarchy());

    // One call more than a full count, so a counter that began again from zero would complete and
    // pay a second time.
    for (int call = 0; call < counter.completesAt + 1; ++call) {
        (script.*counter.operation)();
    }
    EXPECT_EQ(cash(), reward);
    EXPECT_EQ(world().services().log().count("analytics.progression complete Level5"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Counters,
    testing::Values(Counter{"CheckTrainBar", &GamePlayScript::CheckTrainBar, 4},
                    Counter{"CheckSteelBarCountRoof", &GamePlayScript::CheckSteelBarCountRoof, 4},
                    Counter{"CheckSteelBarCount", &GamePlayScript::CheckSteelBarCount, 8},
                    Counter{"CheckTreeCount", &GamePlayScript::CheckTreeCount, 3},
                    Counter{"PlantsFun", &GamePlayScript::PlantsFun, 100},
                    Counter{"SandFun", &GamePlayScript::SandFun, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionTest, PlacedObjectsAreCountedOnThePanel) {
    load(5);
    controller().CheckTrainBar();
    controller().CheckSteelBarCountRoof();
    EXPECT_EQ(component<sw::Text>("Canvas/CountObjectPanel/objectsCounter").text(), "2");
    controller().CheckTreeCount();
    // Trees have a count of their own but write to the same text, so the panel goes from 2 to 1.
    EXPECT_EQ(component<sw::Text>("Canvas/CountObjectPanel/objectsCounter").text(), "1");
    // Both placing counters share one count: two more of either complete at four.
    controller().CheckTrainBar();
    EXPECT_FALSE(GamePlayScript::GameComplete);
    // The fourth placing after train, roof and train; the tree in between does not add to their
    // count.
    controller().CheckSteelBarCountRoof();
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_EQ(component<sw::Text>("Canvas/CountObjectPanel/objectsCounter").text(), "4");
}

TEST_F(MissionTest, PlantsMoveTheBarAHundredthEachAndFillItAtTheEnd) {
    load(5);
    controller().PlantsFun();
    EXPECT_TRUE(object("Canvas/StoneFillerBg").activeInHierarchy());
    auto& bar = component<sw::Image>("Canvas/StoneFillerBg/Stonefiller");
    // The first plant shows at once, 1 / 100 = 0.01, even though the world is frozen.
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.01f);
    for (int call = 2; call <= 100; ++call) {
        controller().PlantsFun();
    }
    EXPECT_TRUE(GamePlayScript::GameComplete);
    // The world is still frozen by the objective dialog; the bar fills once it runs.
    world().time().setScale(1.0f);
    seconds(1.1f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    controller().PlantsFun();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // The count runs on after completion, 100 + 1 = 101, while the bar stays full.
    EXPECT_EQ(controller().sandCount, 101);
}

TEST_F(MissionTest, SandMovesTheBarATenthEachAndFillsItAtTheTenth) {
    load(5);
    world().time().setScale(1.0f);
    controller().SandFun();
    auto& bar = component<sw::Image>("Canvas/StoneFillerBg/Stonefiller");
    seconds(1.1f);
    EXPECT_NEAR(bar.fillAmount(), 0.1f, 1e-6f);
    controller().SandFun();
    seconds(1.1f);
    EXPECT_NEAR(bar.fillAmount(), 0.2f, 1e-6f);
    // Calls 3 to 10 come with no game time between them, yet the bar must still end exactly full.
    for (int call = 3; call <= 10; ++call) {
        controller().SandFun();
    }
    EXPECT_TRUE(GamePlayScript::GameComplete);
    seconds(1.1f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
}

TEST_F(MissionTest, DamageAddsToTheHealthBarWithinItsRange) {
    load(5);
    controller().HealtBarFun(0.4f);
    EXPECT_TRUE(object("Canvas/HealthbarObj").activeInHierarchy());
    auto& bar = component<sw::Image>("Canvas/HealthbarObj/healthbar");
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.4f);
    controller().HealtBarFun(0.7f);
    // 0.4 + 0.7 = 1.1, which is held at the full value of 1.
    EXPECT_EQ(bar.fillAmount(), 1.0f);
}

} // namespace
} // namespace sitework::career::test
