/*
 * Plays the crane missions' goals in a hosted world with the mission controller running:
 * collapsing buildings, placed bars, delivered stones, carried loads and a few small switches. The
 * fixture loads the GamePlay scene and starts the mission; the tests then call a component's
 * handler directly or let game time run, and read the outcome from the controller's images, texts
 * and counters. Whatever a component prepares at its start needs a frame first, and delayed
 * completions need seconds. The stone count is static, so the fixture resets statics when it goes.
 */
#include "career/GamePlayScript.h"
#include "missions/crane/BombScript.h"
#include "missions/crane/BuildingHealth.h"
#include "missions/crane/ChildScript.h"
#include "missions/crane/CraneHuk.h"
#include "missions/crane/EnanleDustEffect.h"
#include "missions/crane/ForkLifter.h"
#include "missions/crane/MakeChild.h"
#include "missions/crane/ParentScript.h"
#include "missions/crane/PendulamCrane.h"
#include "missions/crane/ProCraneScript.h"
#include "missions/crane/SteelBarRoof.h"
#include "missions/crane/StonesScript.h"
#include "missions/crane/TrainBar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework::crane::test {
namespace {

// The crane fixture's mission, begun: the controller runs and the clock counts.
class ObjectivesTest : public sitework::test::HostedGame {
protected:
    // The level is stored before the scene loads so that the mission starts with it. The scene
    // request is carried out by processRequests, and one frame then lets the scene's components
    // start before GameStartFun is called on the controller.
    ObjectivesTest()
        : HostedGame("tests/crane/fixtures") {
        settings().setInt("C_Level", 1);
        EXPECT_TRUE(world().scenes().loadScene("GamePlay"));
        world().scenes().processRequests();
        frames(1);
        EXPECT_TRUE(world().call(controller(), "GameStartFun"));
    }
    // Static counters outlive the world, so without this reset the stones of one test would still
    // be counted in the next.
    ~ObjectivesTest() override { world().registry().resetStatics(); }

    // Needs the scene that the constructor loads, as it dereferences the static instance.
    GamePlayScript& controller() { return *GamePlayScript::instance; }
    sw::GameObject& object(const std::string& name, sw::GameObject* parent = nullptr) {
        return world().createObject(name, parent ? &parent->transform() : nullptr);
    }
    bool completed() { return controller().completeImg->activeSelf(); }
    // The path is relative to the Missions object and must exist. A part can be fetched before its
    // mission is made active, which lets a test set fields ahead of the part's start.
    sw::GameObject& missionPart(const std::string& path) {
        sw::Transform* found = world().find("Missions")->transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
};

TEST_F(ObjectivesTest,
       ABuildingOfTenHitPointsFillsItsBarInTenthsFallsAtTheEleventhAndCompletesTwoSecondsLater) {
    sw::GameObject& mission = missionPart("Building");
    auto& building = *missionPart("Building/Block").getComponent<BuildingHealth>();
    // Health goes in before activation, because the bar's step for one hit is worked out from it
    // when the building starts: 1 / 10 = 0.1.
    building.Health = 10;
    mission.setActive(true);
    frames(1);
    EXPECT_FLOAT_EQ(building.demageVal, 0.1f);
    sw::GameObject& drill = missionPart("Building/Drill");
    const sw::Image& bar = *controller().healthbar;
    // Ten hits take Health from 10 to 0 and the bar to 1.0, and the building still stands at zero.
    // It falls when Health drops below zero, which takes the eleventh hit.
    for (int hit = 1; hit <= 10; ++hit) {
        building.UpdateHealth(drill);
        EXPECT_NEAR(bar.fillAmount(), 0.1f * static_cast<float>(hit), 1e-5f) << "hit " << hit;
        EXPECT_FALSE(building.Broken) << "hit " << hit;
    }
    building.UpdateHealth(drill);
    EXPECT_TRUE(building.Broken);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // 1.9 s stops just short of the two-second delay; another 0.2 s makes 2.1 s and passes it.
    seconds(1.9f);
    EXPECT_FALSE(completed());
    seconds(0.2f);
    EXPECT_TRUE(completed());

    // Collapsed, it takes no more hits: no second collapse, no second delayed completion.
    building.UpdateHealth(drill);
    // Eleven hits left Health at 10 - 11 = -1. A twelfth that counted would make it -2.
    EXPECT_EQ(building.Health, -1);
    // The first delayed call has already fired by now, so a pending one could only come from the
    // extra hit.
    EXPECT_FALSE(building.isInvoking("GameCompete"));
}

TEST_F(ObjectivesTest, TheSlowCollapseIsCalledByNameAndCompletesFourSecondsLater) {
    missionPart("Building").setActive(true);
    frames(1);
    auto& building = *missionPart("Building/Block").getComponent<BuildingHealth>();
    // No hits are needed on this path: the call breaks the building whatever its Health, and the
    // pieces lose their tag at once while completion waits.
    EXPECT_TRUE(world().call(building, "DestroyBuilding"));
    EXPECT_TRUE(building.Broken);
    EXPECT_EQ(missionPart("Building/Block/Piece1").tag(), "Untagged");
    // The checks at 3.9 s and 4.1 s enclose the four-second delay, twice as long as after a
    // collapse by hits.
    seconds(3.9f);
    EXPECT_FALSE(completed());
    seconds(0.2f);
    EXPECT_TRUE(completed());
}

TEST_F(ObjectivesTest, EachRigShowsItsControlsAndHidesTheOthers) {
    GamePlayScript& mission = controller();
    const auto shown = [&](const sw::Ref<sw::GameObject>& panel) { return panel->activeSelf(); };
    // The rig switches the panels when it starts, in the first frame. The second frame lets the
    // destruction take effect, so two rigs never run side by side. The panels keep their state
    // after the machine is gone, which is why the checks can follow the call. The rig type cannot
    // be deduced from arguments, so callers name it on operator().
    const auto start = [&]<class Rig>() {
        sw::GameObject& machine = object("Machine");
        machine.addComponent<Rig>();
        frames(1);
        world().destroy(machine);
        frames(1);
    };
    start.template operator()<ProCraneScript>();
    EXPECT_TRUE(shown(mission.CraneControls));
    start.template operator()<ForkLifter>();
    EXPECT_TRUE(shown(mission.LifterControls));
    EXPECT_FALSE(shown(mission.CraneControls));
    start.template operator()<PendulamCrane>();
    EXPECT_TRUE(shown(mission.PendulamCrane));
    EXPECT_FALSE(shown(mission.LifterControls));
    // The pendulum crane hides the hook's slider, so the check after CraneHuk proves that the
    // hook's own start brings it back.
    EXPECT_FALSE(shown(mission.HukSlider));
    start.template operator()<CraneHuk>();
    EXPECT_TRUE(shown(mission.PendulamCrane));
    EXPECT_TRUE(shown(mission.HukSlider));
}

// A bar with its body, touching a slot with a full placement bar.
struct BarInSlot {
    sw::GameObject* bar;
    sw::GameObject* slot;
    sw::Collider* slotVolume;
};

TEST_F(ObjectivesTest, ATrainBarLiesFlatAndTakesItsSlotsMarkerAndTheFourthRoofOrTrainBarCompletes) {
    // Takes one bar through its whole placement: a tagged slot with a marker, a first contact
    // while the placement bar is not yet full, then a second one with it full. The handler is
    // called directly, so the bar need not overlap the slot.
    const auto place = [&]<class Bar>(const std::string& name) {
        sw::GameObject& slot = object(name + "Slot");
        slot.setTag("barPos");
        auto& volume = slot.addComponent<sw::BoxCollider>();
        object("Marker", &slot).addComponent<sw::Renderer>();
        sw::GameObject& bar = object(name);
        bar.transform().setPosition({3, 2, 1});
        bar.addComponent<sw::Rigidbody>();
        auto& placed = bar.addComponent<Bar>();
        frames(1);
        placed.onTriggerStay(volume);
        // Filling the placement bar by hand stands for the time a player would have to hold the
        // bar in place.
        controller().Stonefiller->setFillAmount(1.0f);
        placed.onTriggerStay(volume);
        // Removed objects and components go at the end of a frame, so the marker and the slot's
        // collider can be checked only after this one.
        frames(1);
        return BarInSlot{&bar, &slot, &volume};
    };
    const BarInSlot train = place.template operator()<TrainBar>("Train");
    EXPECT_EQ(controller().TotalobjectsCounterText->text(), "/ 4");
    EXPECT_EQ(train.bar->transform().parent(), &train.slot->transform());
    // A train bar ends with no rotation relative to its slot, whereas a roof bar is pitched by 90
    // degrees.
    EXPECT_TRUE(sw::approxEqual(train.bar->transform().localEulerAngles(), {0, 0, 0}));
    // If the marker had stayed, the slot would have two children: the marker and the bar.
    EXPECT_EQ(train.slot->transform().childCount(), 1u) << "the marker went, the bar is its only child";
    EXPECT_EQ(train.slot->getComponent<sw::BoxCollider>(), nullptr);

    const BarInSlot roof = place.template operator()<SteelBarRoof>("Roof");
    EXPECT_NEAR(roof.bar->transform().localEulerAngles().x, 90.0f, 1e-3f);
    EXPECT_NE(roof.slot->transform().find("Marker"), nullptr)
        << "a roof slot keeps its marker, without its look";
    EXPECT_EQ(roof.slot->transform().find("Marker")->gameObject().getComponent<sw::Renderer>(), nullptr);
    // Both kinds of bar add to the same counter: one train bar and one roof bar make 2, and the
    // next pair brings it to the 4 that completes the mission.
    EXPECT_EQ(controller().SteelBarCount, 2);
    EXPECT_FALSE(completed());
    place.template operator()<TrainBar>("Train3");
    place.template operator()<SteelBarRoof>("Roof4");
    EXPECT_EQ(controller().SteelBarCount, 4);
    EXPECT_TRUE(completed());
}

TEST_F(ObjectivesTest, TheNineteenthStoneFillsTheBarAndTheTwentiethCompletesOnce) {
    sw::GameObject& receiver = object("Receiver");
    auto& stones = receiver.addComponent<StonesScript>();
    sw::GameObject& stone = object("Stone");
    stone.setTag("stones");
    sw::GameObject& mud = object("Mud");
    // Just the collider is filled in, since the handler tells a stone from mud by the tag of the
    // object behind it.
    sw::Collision hitByStone;
    hitByStone.collider = &stone.addComponent<sw::BoxCollider>();
    sw::Collision hitByMud;
    hitByMud.collider = &mud.addComponent<sw::BoxCollider>();
    frames(1);
    const sw::Image& bar = *controller().Stonefiller;
    stones.onCollisionEnter(hitByMud);
    EXPECT_EQ(StonesScript::stonesAmount, 0);
    for (int hit = 1; hit <= 19; ++hit) {
        stones.onCollisionEnter(hitByStone);
    }
    // A full bar is not yet completion: the bar is full at 19 stones, and the mission completes at
    // 20.
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    EXPECT_FALSE(completed());
    stones.onCollisionEnter(hitByStone);
    EXPECT_TRUE(completed());
    EXPECT_TRUE(world().log().contains("Level Complete"));
    // The count runs on to 21, but the completion is reported a single time. The log count would
    // be 2 if the test were "at least 20" with no further guard.
    stones.onCollisionEnter(hitByStone);
    EXPECT_EQ(StonesScript::stonesAmount, 21);
    EXPECT_EQ(world().services().log().count("analytics.progression complete Level1"), 1u);
}

TEST_F(ObjectivesTest, ACarrierTakesStonesAlongAndLetsThemGo) {
    sw::GameObject& carrier = object("Carrier");
    carrier.transform().setPosition({5, 0, 0});
    auto& ride = carrier.addComponent<MakeChild>();
    sw::GameObject& stone = object("Stone");
    stone.transform().setPosition({5, 1, 0});
    stone.setTag("stones");
    auto& stoneCollider = stone.addComponent<sw::BoxCollider>();
    sw::GameObject& sand = object("Sand");
    auto& sandCollider = sand.addComponent<sw::BoxCollider>();
    ride.onTriggerEnter(stoneCollider);
    ride.onTriggerEnter(sandCollider);
    EXPECT_EQ(stone.transform().parent(), &carrier.transform());
    EXPECT_EQ(sand.transform().parent(), nullptr);
    // The stone sits one unit above the carrier, and parenting keeps that offset, so moving the
    // carrier from x = 5 to 8 takes the stone from (5, 1, 0) to (8, 1, 0).
    carrier.transform().setPosition({8, 0, 0});
    EXPECT_TRUE(sw::approxEqual(stone.transform().position(), {8, 1, 0}));
    // Letting go must keep the world position; falling back to the local offset would put the
    // stone at (0, 1, 0).
    ride.onTriggerExit(stoneCollider);
    EXPECT_EQ(stone.transform().parent(), nullptr);
    EXPECT_TRUE(sw::approxEqual(stone.transform().position(), {8, 1, 0}));
}

TEST_F(ObjectivesTest, SmallHelpersShowTheirObjects) {
    sw::GameObject& bomb = object("Bomb");
    bomb.setActive(false);
    sw::GameObject& point = object("Point");
    auto& script = object("BombSite").addComponent<BombScript>();
    script.Bomb = &bomb;
    script.Point = &point;
    EXPECT_TRUE(world().call(script, "ActiveBomb"));
    EXPECT_TRUE(bomb.activeSelf());
    EXPECT_FALSE(point.activeSelf());

    sw::GameObject& dust = object("Dust");
    dust.setActive(false);
    auto& effect = object("Pit").addComponent<EnanleDustEffect>();
    effect.objectEnable = &dust;
    sw::GameObject& bucket = object("Bucket");
    // The tag has to match this spelling exactly, as it decides whether the effect reacts to the
    // object.
    bucket.setTag("StratEffect");
    auto& bucketCollider = bucket.addComponent<sw::BoxCollider>();
    effect.onTriggerStay(bucketCollider);
    EXPECT_TRUE(dust.activeSelf());
    effect.onTriggerExit(bucketCollider);
    EXPECT_FALSE(dust.activeSelf());

    auto& parent = object("Parent").addComponent<ParentScript>();
    auto& child = object("Child").addComponent<ChildScript>();
    child.parentScript = &parent;
    // An empty collision is enough: the child passes the event to its parent without needing a
    // collider.
    child.onCollisionEnter(sw::Collision{});
    EXPECT_TRUE(world().log().contains("child collided"));
}

} // namespace
} // namespace sitework::crane::test
