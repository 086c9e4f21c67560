/*
 * Drives the work counters of the Road scene by calling them directly and watches what each call
 * does to the progress bar, the mixer drum and the mission's completion. Each test first goes
 * through start, which switches on one mission group, and then reaches its objects by path.
 * Completion is read from the static GamePlayScript::GameComplete and from the number of "Level
 * Complete" lines in the log, which shows whether the mission finished more than once. The last
 * two tests cover a sand bed that finds no counter and a coin paid into the stored cash.
 */
#include "career/GamePlayScript.h"
#include "missions/ground/ConcreateMachineController.h"
#include "missions/ground/IncreaseSand.h"
#include "missions/ground/SandFillerScript.h"
#include "missions/ground/WaterFiller.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "progress/CoinManagerScript.h"
#include "tests/HostedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace sitework::ground::test {
namespace {

// The road fixture with one mission group switched on and the mission begun.
class RoadTest : public sitework::test::HostedGame {
protected:
    RoadTest()
        : HostedGame("tests/ground/fixtures") {}

    // The order matters: the level number is stored before the scene loads, and the group has been
    // active for a frame before GameStartFun begins the mission. GamePlayScript::instance is used
    // unchecked, so the scene must have provided one by then.
    void start(const std::string& group) {
        world().settings().setInt("C_Level", 1);
        world().scenes().loadScene("Road");
        world().frame();
        object("Missions/" + group).setActive(true);
        world().frame();
        GamePlayScript::instance->GameStartFun();
        world().frame();
    }
    // Inactive objects too, by path from a root of the scene.
    sw::GameObject& object(const std::string& path) {
        sw::GameObject* at = nullptr;
        std::size_t begin = 0;
        // Takes one name per turn: "Missions/Water" gives "Missions" from 0 to 8 and "Water" from
        // 9 to 14, then begin is 15 and the loop ends. An empty path still runs once, so the
        // return is not reached with a null pointer.
        while (begin <= path.size()) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const std::string name = path.substr(begin, end - begin);
            // The root goes through world().find; below it childNamed compares names without
            // regard to whether a child is active.
            at = at ? childNamed(*at, name) : world().find(name);
            if (!at) {
                throw std::runtime_error("no object " + path);
            }
            begin = end + 1;
        }
        return *at;
    }
    template <class T>
    T& component(const std::string& path) {
        // The object must carry a T; the exception in object covers a missing object, not a
        // missing component.
        return *object(path).getComponent<T>();
    }
    float fill(const std::string& path) { return component<sw::Image>(path).fillAmount(); }
    int logLines(const std::string& text) {
        const auto& lines = world().log().lines();
        // Matches whole lines over the entire log, so the result is a total for the test so far.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const sw::Log::Line& line) { return line.text == text; }));
    }

private:
    static sw::GameObject* childNamed(const sw::GameObject& parent, const std::string& name) {
        // Looks at direct children and takes the first match when several share a name.
        for (const sw::Transform* child : parent.transform().children()) {
            if (child->gameObject().name() == name) {
                return &child->gameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(RoadTest, WaterReadsFullAtTheHundredAndFortyFifthAndCompletesOnceAtTheNext) {
    start("Water");
    WaterFiller& water = component<WaterFiller>("Missions/Water/Counter");
    for (int call = 1; call <= 145; ++call) {
        water.FillingSand();
        // Comparing two booleans checks both sides at once: calls 1 to 144 leave the bar short of
        // 1, and call 145 puts it there exactly.
        ASSERT_EQ(fill("Canvas/WaterBar") == 1.0f, call == 145) << "call " << call;
    }
    EXPECT_FALSE(GamePlayScript::GameComplete);
    water.FillingSand();
    EXPECT_TRUE(GamePlayScript::GameComplete);
    // A call after completion still adds to fillingsand, giving 147, but must not finish the
    // mission again.
    water.FillingSand();
    EXPECT_EQ(logLines("Level Complete"), 1);
    EXPECT_EQ(water.fillingsand, 147);
}

TEST_F(RoadTest, TheDrumShrinksATwelfthOfAHundredthEachPourOnePourBehindTheBarAndTheEightyFourthCompletes) {
    start("Concrete");
    auto& concrete = component<ConcreateMachineController>("Missions/Concrete/Counter");
    const sw::Transform& drum = object("Missions/Concrete/Mixer/Drum").transform();
    for (int call = 1; call <= 83; ++call) {
        // The bar is read before the pour because the drum follows the bar's old value: call 1
        // leaves the drum at 1.0, call 2 at 0.988 and call 83 at 0.016.
        const float before = fill("Canvas/ConcreteBar");
        concrete.FillingSand();
        ASSERT_FLOAT_EQ(drum.localScale().y, 1.0f - before) << "call " << call;
        ASSERT_NEAR(drum.localScale().y, 1.0f - 0.012f * static_cast<float>(call - 1), 1e-4f);
    }
    // After 83 steps of 0.012 the bar stands at 0.996; the 84th would make 1.008, and the bar
    // stops at exactly 1.
    EXPECT_LT(fill("Canvas/ConcreteBar"), 1.0f);
    EXPECT_FALSE(GamePlayScript::GameComplete);
    concrete.FillingSand();
    EXPECT_EQ(fill("Canvas/ConcreteBar"), 1.0f);
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_EQ(drum.localScale().x, 1.0f);
}

struct SandCase {
    float totalVal;
    int calls;
    int completedAt; // 0: never
};

class SandCountTest : public RoadTest, public testing::WithParamInterface<SandCase> {};

TEST_P(SandCountTest, CompletesOnlyWhenTheCountEqualsTotalVal) {
    const SandCase c = GetParam();
    start("Sand");
    auto& counter = component<SandFillerScript>("Missions/Sand/Counter");
    // Replaces the scene's own total before the first call, so the whole count runs against this
    // case's number.
    counter.totalVal = c.totalVal;
    int completedAt = 0;
    for (int call = 1; call <= c.calls; ++call) {
        counter.FillingSand();
        // The zero test keeps the first completing call, since GameComplete is still true on the
        // calls after it.
        if (GamePlayScript::GameComplete && completedAt == 0) {
            completedAt = call;
        }
    }
    EXPECT_EQ(completedAt, c.completedAt);
    EXPECT_EQ(logLines("Level Complete"), c.completedAt > 0 ? 1 : 0);
    if (c.completedAt > 0) {
        EXPECT_EQ(fill("Canvas/filler"), 1.0f);
    }
}

// The fifth call of the first case shows that passing the total does not complete twice. A total
// of 2.5 falls between counts 2 and 3, and 0 is already passed by the first call, so neither ever
// equals the count.
INSTANTIATE_TEST_SUITE_P(Totals, SandCountTest,
                         testing::Values(SandCase{4, 5, 4}, SandCase{1, 3, 1}, SandCase{2.5f, 4, 0},
                                         SandCase{0, 3, 0}));

TEST_F(RoadTest, ABedWithoutACounterSaysSoOnceAndCountsNothing) {
    start("Water");
    sw::GameObject& bed = world().createObject("LoneBed");
    bed.addComponent<sw::BoxCollider>().setIsTrigger(true);
    bed.getComponent<sw::BoxCollider>()->setSize({3, 0.5, 0.5});
    bed.addComponent<IncreaseSand>();
    sw::GameObject& spout = world().createObject("Spout");
    spout.setTag("Dest");
    spout.addComponent<sw::Rigidbody>().setIsKinematic(true);
    spout.getComponent<sw::Rigidbody>()->setUseGravity(false);
    spout.addComponent<sw::BoxCollider>().setIsTrigger(true);
    // Each pass takes the spout away and brings it back, which makes three separate entries into
    // the bed against one expected error.
    for (int pass = 0; pass < 3; ++pass) {
        spout.transform().setPosition({0, 0, 10});
        frames(3);
        spout.transform().setPosition({0, 0, 0});
        frames(3);
    }
    const auto& lines = world().log().lines();
    const auto errors = std::count_if(lines.begin(), lines.end(), [](const sw::Log::Line& line) {
        return line.level == sw::Log::Level::Error &&
               line.text == "LoneBed: IncreaseSand has no SandFillerScript in the scene to count its work";
    });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(component<WaterFiller>("Missions/Water/Counter").fillingsand, 0);
}

TEST_F(RoadTest, ACoinPaysIntoTheStoredCashAndPlaysItsSoundOnce) {
    // Cash is stored before the scene starts, so the coin has a known 40 to add to.
    world().settings().setInt("Cash", 40);
    start("Coins");
    CoinManagerScript::instance->AddCoins(1);
    EXPECT_EQ(world().settings().getInt("Cash"), 41);
    EXPECT_EQ(CoinManagerScript::cointCount, 41);
    EXPECT_EQ(component<sw::AudioSource>("Missions/Coins/CoinManager").oneShots("Coin"), 1);
}

} // namespace
} // namespace sitework::ground::test
