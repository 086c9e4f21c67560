/*
 * Takes the menu scenes through settings, offers, vehicle choice, mission selection and slots,
 * then checks faulty menu data with the scene checker. The Menus tests load a scene, trigger an
 * operation either directly or by its registered name, and read back stored settings, statics, the
 * log or which objects are active. Several results live in statics such as Data_Orn::AdType and
 * ProController::PreviousNum, so the tests set or measure a starting value first. The MenusCheck
 * tests need no running game: they register the types and search the returned problem lines.
 */
#include "career/GamePlayScript.h"
#include "menus/LevelSelectionScript1.h"
#include "menus/OfferPanel.h"
#include "menus/ProController.h"
#include "platform/SceneCheck.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Slider.h"
#include "progress/Data_Orn.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework {
namespace {

// The menu fixtures, loaded through the game as a player would reach them.
class Menus : public sitework::test::HostedGame {
protected:
    Menus()
        : HostedGame("tests/menus/fixtures") {}

    // A load is a request, and processRequests carries it out at once; the frame after it lets the
    // new scene's components start. A failed assertion leaves this helper but not the test that
    // called it.
    void load(const std::string& scene) {
        ASSERT_TRUE(world().scenes().loadScene(scene));
        world().scenes().processRequests();
        frames(1);
    }
    template <class T>
    T& component(const std::string& path) {
        sw::GameObject* object = world().find(path);
        // An inactive object counts as missing here, since world().find passes over it.
        if (!object || !object->getComponent<T>()) {
            throw std::runtime_error("no component at " + path);
        }
        return *object->getComponent<T>();
    }
    // Goes through the registered type and operation names, as a binding in scene data does, so it
    // also proves that the operation is registered under that name. The path must lead to an
    // active object, because the result of find is used unchecked.
    void call(const std::string& path, const std::string& type, const std::string& operation,
              const sw::OpArg& arg = {}) {
        sw::Component* target = world().find(path)->getComponent(type);
        ASSERT_TRUE(target);
        ASSERT_TRUE(world().call(*target, operation, arg));
    }
    // Relies on find passing over inactive objects, so an object that does not exist also reads as
    // not active.
    bool active(const std::string& path) { return world().find(path) != nullptr; }
};

// Quality choices map to the engine's levels 0, 2 and 4; any other choice changes nothing.
TEST_F(Menus, QualityChoiceSetsTheEngineLevelAndOnlyItsTick) {
    load("MainMenu");
    // No choice leads to level 3, so the 2 read afterwards must come from the call.
    world().setQualityLevel(3);
    call("Canvas/Settings", "SettingScript", "SetGameQuality", 1);
    EXPECT_EQ(world().qualityLevel(), 2);
    EXPECT_FALSE(active("Canvas/Settings/Low/Tick"));
    EXPECT_TRUE(active("Canvas/Settings/Medium/Tick"));
    EXPECT_FALSE(active("Canvas/Settings/High/Tick"));

    // The values just outside choices 0 to 2; both the level and the tick must stay as choice 1
    // left them.
    for (int outside : {-1, 3}) {
        call("Canvas/Settings", "SettingScript", "SetGameQuality", outside);
        EXPECT_EQ(world().qualityLevel(), 2) << outside;
        EXPECT_TRUE(active("Canvas/Settings/Medium/Tick")) << outside;
    }
    call("Canvas/Settings", "SettingScript", "SetGameQuality", 2);
    EXPECT_EQ(world().qualityLevel(), 4);
    call("Canvas/Settings", "SettingScript", "SetGameQuality", 0);
    EXPECT_EQ(world().qualityLevel(), 0);
}

// The volume slider sets the listener at once; the level list applies the stored volume when it starts.
TEST_F(Menus, VolumeSliderSetsTheListenerAtOnceAndTheLevelListReappliesIt) {
    load("MainMenu");
    component<sw::Slider>("Canvas/Settings/Volume").setValue(0.3f);
    EXPECT_FLOAT_EQ(world().audio().listenerVolume, 0.3f);
    EXPECT_FLOAT_EQ(settings().getFloat("sound"), 0.3f);

    // Moving the listener away from 0.3 makes sure that the value read after the load comes from
    // the stored setting.
    world().audio().listenerVolume = 1.0f;
    load("LevelSelection");
    EXPECT_FLOAT_EQ(world().audio().listenerVolume, 0.3f);
}

// The no-argument video button plays a video and leaves kind 0, which pays nothing.
TEST_F(Menus, OfferPanelButtonsStoreTheirKinds) {
    // Splash has to run first, because the ad units start there and the rewarded video below needs
    // one to show.
    load("Splash");
    seconds(0.5f); // the ad units start one by one
    load("MainMenu");
    auto& offers = component<OfferPanel>("Canvas/Offers");
    settings().setInt("Cash", 100);
    offers.RewardedAd();
    EXPECT_EQ(Data_Orn::AdType, 0);
    EXPECT_TRUE(host().services().log().contains("ads.rewarded.show rewarded"));
    // Stands for the end of the video: the payout depends on AdType alone, and kind 0 leaves the
    // 100 as it was.
    Data_Orn::RewardedAdWatched(world());
    EXPECT_EQ(settings().getInt("Cash"), 100);

    offers.WatchVideoToUnlockVehicle();
    EXPECT_EQ(Data_Orn::AdType, Data_Orn::PremiumSandThrower);
    // The form with an argument keeps the kind in two places, the shared AdType and the panel's
    // own rewardType.
    offers.RewardedAd(7);
    EXPECT_EQ(Data_Orn::AdType, 7);
    EXPECT_EQ(offers.rewardType, 7);
}

// One row of the table: a mission's first kind and the two garage numbers it must produce.
struct Offered {
    ProController::VehicleType first;
    int previous;
    int next;
};

class OfferedVehicles : public Menus, public testing::WithParamInterface<Offered> {};

// A mission's first kind picks the garage vehicles; the last four kinds sit elsewhere in the garage.
TEST_P(OfferedVehicles, FirstKindPicksTheGarageNumbers) {
    load("LevelSelection");
    ProController& table = *ProController::Instance;
    // Thirty empty entries replace the scene's table. Missions count from 1, so mission 5 is entry
    // 4, and the Roller in second place must have no effect on the result.
    table.levelType.assign(30, {});
    table.levelType[4].vehicleTypes = {GetParam().first, ProController::VehicleType::Roller};
    table.GetVehiclesNum(5);
    EXPECT_EQ(ProController::PreviousNum, GetParam().previous);
    EXPECT_EQ(ProController::nextNum, GetParam().next);
}

using Kind = ProController::VehicleType;
// DumpTruck is the one row whose two numbers differ, so it would expose a swap of previous and
// next.
INSTANTIATE_TEST_SUITE_P(Table, OfferedVehicles,
                         testing::Values(Offered{Kind::Crane, 0, 0}, Offered{Kind::BlowerTruck, 1, 1},
                                         Offered{Kind::DumpTruck, 2, 0}, Offered{Kind::WaterTanker, 9, 9},
                                         Offered{Kind::PourCrane, 11, 11},
                                         Offered{Kind::DrillMachine, 12, 12},
                                         Offered{Kind::Bladeblower, 13, 13},
                                         Offered{Kind::HukCrane, 10, 10}));

// An empty list, a mission without an entry, or a value outside the kinds leaves the last numbers.
TEST_F(Menus, MissionsWithoutAKindKeepTheLastNumbers) {
    load("LevelSelection");
    ProController& table = *ProController::Instance;
    // Two different values that none of the calls below may overwrite.
    ProController::PreviousNum = 7;
    ProController::nextNum = 8;
    table.GetVehiclesNum(1);
    // Mission 0 would be entry -1 and mission 31 lies past the end, so both bounds need checking
    // before the table is read.
    table.GetVehiclesNum(0);
    table.GetVehiclesNum(31);
    // The 14 kinds are numbered from 0, which makes 14 the first value outside them; entry 2
    // belongs to mission 3.
    table.levelType[2].vehicleTypes = {static_cast<Kind>(14)};
    table.GetVehiclesNum(3);
    EXPECT_EQ(ProController::PreviousNum, 7);
    EXPECT_EQ(ProController::nextNum, 8);
    EXPECT_TRUE(
        world().log().contains("ProController: no levelType entry for mission 31; it offers no vehicle"));
}

// Next on a mission the table has no entry for goes straight to the mission.
TEST_F(Menus, NextOnAMissionWithoutAnEntryStartsTheMission) {
    load("Splash");
    // With ten entries, mission 11 would be entry 10, the first one past the end. The shortened
    // table has to survive the load of LevelSelection for the message below to appear.
    ProController::Instance->levelType.resize(10);
    settings().setInt("T_Levels", 11);
    load("LevelSelection");
    call("Canvas", "LevelSelectionScript1", "NextClicked");
    EXPECT_TRUE(
        world().log().contains("ProController: no levelType entry for mission 11; it offers no vehicle"));
    // The mission scene is reached only after a delay, so the test waits a little over four
    // seconds before looking.
    seconds(4.1f);
    EXPECT_EQ(world().scenes().activeScene()->name(), "GamePlay");
}

// A slot hears the vehicle-by-video notification only while it is enabled.
TEST_F(Menus, SlotFollowsTheVehicleVideoWhileEnabled) {
    // The event is static and may already have subscribers, so the counts below are relative to
    // this one.
    const std::size_t before = GamePlayScript::OnProWatchVideoVehicle.subscribers();
    load("GamePlay");
    EXPECT_EQ(GamePlayScript::OnProWatchVideoVehicle.subscribers(), before + 3);
    // Hiding the standard variant first gives the notification something visible to do: it must
    // bring that variant back and leave the premium one hidden.
    world().find("Mission/PourCraneSlot/Standard")->setActive(false);
    GamePlayScript::OnProWatchVideoVehicle.raise();
    EXPECT_TRUE(active("Mission/PourCraneSlot/Standard"));
    EXPECT_FALSE(active("Mission/PourCraneSlot/Premium"));

    world().find("Mission/HukCraneSlot")->setActive(false);
    // Switching a slot off drops its subscription at once, leaving two of the three; unloading the
    // scene drops the rest, so the event holds no slot that is gone.
    EXPECT_EQ(GamePlayScript::OnProWatchVideoVehicle.subscribers(), before + 2);
    load("MainMenu");
    EXPECT_EQ(GamePlayScript::OnProWatchVideoVehicle.subscribers(), before);
}

// A mission button whose name is no mission of the list changes nothing.
TEST_F(Menus, SelectingAButtonThatIsNoMissionIsLogged) {
    settings().setInt("T_Levels", 3);
    load("LevelSelection");
    auto& list = component<LevelSelectionScript1>("Canvas");
    sw::GameObject& button = *world().find("Canvas/MainPanel/Next");
    // SelectLevel takes the mission from the name of the selected object, so one button can be
    // renamed for each case.
    world().ui().selected = sw::Ref<sw::GameObject>(&button);
    // A word, the numbers on either side of 1 to 30, a number with trailing text and an empty
    // name. "3x" matters because a parser that stops at the first non-digit would accept it as 3.
    for (const char* name : {"Next", "0", "31", "3x", ""}) {
        button.setName(name);
        list.SelectLevel();
        EXPECT_EQ(list.levelNo, 3) << name;
        // Each name gives a different message, so a line logged for an earlier name cannot satisfy
        // a later check.
        EXPECT_TRUE(world().log().contains("LevelSelectionScript1.SelectLevel: \"" + std::string(name) +
                                           "\" is not a mission of the list"));
    }
}

// Uses the game's real type registrations, so the rules tested are those the game's components
// bring with them.
std::vector<std::string> problemsOf(const std::string& file) {
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    return sw::checkSceneFiles({std::filesystem::path(SITEWORK_SOURCE_DIR) / file}, registry);
}

// Searches for a fragment, which lets callers leave out the file and object at the front of a
// line.
bool reports(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The check names every designer-data fault that would make a menu operation a no-op at run time.
TEST(MenusCheck, ReportsDesignerDataFaults) {
    const auto problems = problemsOf("tests/menus/fixtures/faulty/Faulty.json");
    // Element numbers count from 0 and missions from 1, which is why element 1 should have been
    // named for mission 2.
    for (const char* fault : {
             "CheckMarks has 2 tick marks",
             "the ladder's lists differ in length",
             "step 1 requires 0 videos, so it never pays",
             "step 2 requires -2 videos, so it never pays",
             "totalVehicles is 3; the garage needs at least the 14 vehicle kinds",
             "Vehicles has 2 elements; totalVehicles says 3",
             "VS_free has 0 elements",
             "levelType has 2 entries",
             "totalLevelCount is 2",
             "element 1 is named \"Two\", not its mission number 2",
             "element 1 needs a Button and a RectTransform",
             "element 1 has no lock as its child 1",
             "a vehicle slot needs its standard and premium variants",
         }) {
        EXPECT_TRUE(reports(problems, fault)) << fault;
    }
    // Thirteen is also the number of fragments above, so an additional report fails the test even
    // when every fragment is found.
    EXPECT_EQ(problems.size(), 13u);
}

TEST(MenusCheck, ReportsUnknownKindsAndRecordKeys) {
    const auto problems = problemsOf("tests/menus/fixtures/faulty/BadKind.json");
    // The misspelt names must be reported rather than ignored, since a key that is skipped would
    // leave its field at the default without a word.
    EXPECT_TRUE(reports(problems, "found \"Bulldozer\""));
    EXPECT_TRUE(reports(problems, "unknown key \"vehicleType\" in level type"));
    EXPECT_TRUE(reports(problems, "unknown key \"Speed\" in VehicleSpecification record"));
}

// Both forms of RewardedAd bind (the fixture scenes' offer buttons); an argument neither takes is reported.
TEST(MenusCheck, ReportsABindingNoFormOfItsOperationTakes) {
    const auto problems = problemsOf("tests/menus/fixtures/faulty/BadBinding.json");
    EXPECT_TRUE(reports(problems, "OfferPanel.RewardedAd takes no argument or int, found \"arg\": \"nine\""));
    // A fraction is refused rather than cut down to an int, so 0.5 does not quietly become kind 0.
    EXPECT_TRUE(reports(problems, "OfferPanel.RewardedAd takes no argument or int, found \"arg\": 0.5"));
}

TEST(MenusCheck, FixtureScenesAreClean) {
    // Adds one failure per problem, so a single run shows them all.
    for (const std::string& problem : problemsOf("tests/menus/fixtures/scenes.json")) {
        ADD_FAILURE() << problem;
    }
}

} // namespace
} // namespace sitework
