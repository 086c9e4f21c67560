/*
 * Builds small machines in code, runs them for a number of frames and checks what moved, sounded
 * or was let go. Most tests call buildRig, set IsMachineMoving and then read wheel angles, the
 * track's texture offset or the engine's pitch. The expected values rest on 60 frames making one
 * second, so speeds per second can be checked directly. Later tests add single components to bare
 * objects, and the last loads the GamePlay scene for its drill and sound manager.
 */
#include "machines/AnimationOffSet.h"
#include "machines/NeedleScript.h"
#include "machines/Player.h"
#include "machines/PlayerControlScript.h"
#include "machines/WheelRotationScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "progress/SoundManager.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework::machines::test {
namespace {

class RigTest : public sitework::test::HostedGame {
protected:
    RigTest()
        : HostedGame("tests/machines/fixtures") {}
    // Player::Instance and other statics outlive a test, so they are reset before the next one
    // builds its machines.
    ~RigTest() override { world().registry().resetStatics(); }

    sw::GameObject& object(const std::string& name, sw::GameObject* parent = nullptr) {
        return world().createObject(name, parent ? &parent->transform() : nullptr);
    }
    // These stay null until buildRig runs; the world owns the objects they point to.
    sw::GameObject* machine = nullptr;
    Player* rig = nullptr;
    sw::AudioSource* engine = nullptr;

    // Every rig gets both wheels and a track, whatever its type, so a part that stays still does
    // so because of WheelType and not because it is absent. The fields are filled after the Player
    // is added but before any frame runs.
    void buildRig(WheelTypes type, int wheelCount) {
        machine = &object("Machine");
        rig = &machine->addComponent<Player>();
        rig->WheelType = type;
        engine = &object("Engine", machine).addComponent<sw::AudioSource>();
        rig->EngineSound = engine;
        for (int i = 0; i < wheelCount; ++i) {
            rig->wheels.Objects.emplace_back(&object("Wheel" + std::to_string(i), machine));
        }
        rig->wheels.WheelRotationSpeed = 60.0f;
        rig->wheels.Chain = &object("Track", machine).addComponent<sw::Renderer>();
        rig->wheels.ChainRotationSpeed = 0.25f;
    }
    // Degrees about the wheel's local z axis; the tests stay at 60 or below, well short of
    // wrapping round.
    float wheelRoll(int i) const { return rig->wheels.Objects[i]->transform().localEulerAngles().z; }
    float trackOffset() const { return rig->wheels.Chain->material().mainTextureOffset().x; }
};

TEST_F(RigTest, MovingTheEngineNoteRisesTowardsTwoAndTheFirstFourWheelsTurn) {
    buildRig(WheelTypes::Wheels, 5);
    rig->IsMachineMoving = true;
    frames(1);
    // The figures fit a pitch that closes 5/60 of its gap to 2 each frame: 1.083 after one frame,
    // and about 1.995 after sixty, since (55/60)^60 leaves roughly 0.005 of the gap.
    EXPECT_NEAR(engine->pitch(), 1.0f + 5.0f / 60.0f, 1e-4f);
    frames(59);
    EXPECT_GT(engine->pitch(), 1.99f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(wheelRoll(i), 60.0f, 0.01f);
    }
    // The fifth wheel is in the list, yet the rig turns just the first four.
    EXPECT_EQ(wheelRoll(4), 0.0f);
    EXPECT_EQ(trackOffset(), 0.0f) << "wheels, not tracks";
}

TEST_F(RigTest, StandingStillTheWheelsAndTracksRestAndTheNoteSinksToOne) {
    buildRig(WheelTypes::Chain, 4);
    // Starting at the top of the range leaves a fall to observe; a second at rest brings the note
    // from 2 to about 1.005.
    engine->setPitch(2.0f);
    frames(60);
    EXPECT_LT(engine->pitch(), 1.01f);
    EXPECT_EQ(trackOffset(), 0.0f);
    EXPECT_EQ(wheelRoll(0), 0.0f);
}

TEST_F(RigTest, TracksScrollWithGameTime) {
    buildRig(WheelTypes::Chain, 4);
    rig->IsMachineMoving = true;
    frames(120);
    // 120 frames are two seconds, and at 0.25 per second the offset is 0.5.
    EXPECT_NEAR(trackOffset(), 2.0f * 0.25f, 1e-4f);
    EXPECT_EQ(wheelRoll(0), 0.0f);
}

TEST_F(RigTest, WheelsAndChainMovesNeither) {
    buildRig(WheelTypes::WheelsAndChain, 4);
    rig->IsMachineMoving = true;
    frames(30);
    EXPECT_EQ(trackOffset(), 0.0f);
    EXPECT_EQ(wheelRoll(0), 0.0f);
    // The risen note proves that the rig was running as a moving machine, so the two zeros above
    // are not those of an idle one.
    EXPECT_GT(engine->pitch(), 1.5f);
}

TEST_F(RigTest, AShortWheelListTurnsWhatItHolds) {
    // Two wheels are fewer than the four a rig turns, so the loop must stop at the end of the
    // list.
    buildRig(WheelTypes::Wheels, 2);
    rig->IsMachineMoving = true;
    frames(60);
    EXPECT_NEAR(wheelRoll(1), 60.0f, 0.01f);
}

TEST_F(RigTest, TheWorkingPartAnimatesWhileItsObjectLasts) {
    buildRig(WheelTypes::Wheels, 4);
    auto& arm = object("Arm", machine).addComponent<sw::Animator>();
    sw::GameObject& rock = object("Rock");
    rig->MoveAbleObject = &arm;
    rig->ObjectDestroying = &rock;
    frames(1);
    EXPECT_TRUE(arm.enabled());
    world().destroy(rock);
    // The frames after destroy let the rig find its reference empty and switch the animator off.
    frames(2);
    EXPECT_FALSE(arm.enabled());
}

TEST_F(RigTest, ACraneLetsItsLoadHangFreeAndTheLastRigIsTheInstance) {
    sw::GameObject& crane = object("Crane");
    // The crane is inactive while its type and load are set, so the Player finds them in place
    // when it wakes. Instance is already set right after activation, before any frame has run.
    crane.setActive(false);
    crane.transform().setPosition({3, 0, 0});
    sw::GameObject& load = object("Load", &crane);
    load.transform().setLocalPosition({0, 5, 0});
    auto& craneRig = crane.addComponent<Player>();
    craneRig.MachineType = MachineTypes::Crane;
    craneRig.HangingObject = &load;
    crane.setActive(true);
    EXPECT_EQ(Player::Instance.get(), &craneRig);
    frames(1);
    EXPECT_EQ(load.transform().parent(), nullptr);
    // The load keeps its world place when it leaves its parent: 3 from the crane plus 5 of its own
    // height.
    EXPECT_TRUE(sw::approxEqual(load.transform().position(), {3, 5, 0}));
    auto& other = object("Dozer").addComponent<Player>();
    EXPECT_EQ(Player::Instance.get(), &other);
}

TEST_F(RigTest, ADisplayWheelTurnsTenDegreesEveryFrameWhateverTheFrameTime) {
    sw::GameObject& wheel = object("Wheel");
    wheel.addComponent<WheelRotationScript>();
    // A frame six times as long as usual would show up if the turn were scaled by time; three
    // frames still give 3 x 10 degrees.
    world().time().setFrameTime(0.1f);
    frames(3);
    EXPECT_NEAR(wheel.transform().localEulerAngles().x, 30.0f, 1e-3f);
}

TEST_F(RigTest, AScrollingSurfaceUsesItsOwnRenderer) {
    sw::GameObject& belt = object("Belt");
    auto& renderer = belt.addComponent<sw::Renderer>();
    belt.addComponent<AnimationOffSet>();
    frames(60);
    EXPECT_NEAR(renderer.material().mainTextureOffset().x, 0.5f, 1e-4f);
}

TEST_F(RigTest, OnFootTheAxesWalkAlongWorldZAndTurn) {
    sw::GameObject& walker = object("Walker");
    // Facing 90 degrees, the walker's own forward is world x, so a walk along z with x still 0
    // shows that the heading is ignored. The turn adds 45 to 90, giving 135.
    walker.transform().setEulerAngles({0, 90, 0});
    auto& feet = walker.addComponent<PlayerControlScript>();
    feet.speed = 3.0f;
    feet.turnSpeed = 45.0f;
    world().input().setAxis("Vertical", 1.0f);
    world().input().setAxis("Horizontal", 1.0f);
    frames(60);
    EXPECT_NEAR(walker.transform().position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(walker.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(walker.transform().eulerAngles().y, 135.0f, 0.01f);
}

TEST_F(RigTest, TheDrillSoundRunsWithTheNeedle) {
    world().scenes().loadScene("GamePlay");
    frames(1);
    // This local hides the fixture's machine, which is null here because buildRig is not called.
    // The drill is activated and given a frame before its needle is used.
    sw::GameObject& machine = world().find("Missions")->transform().find("Drill")->gameObject();
    machine.setActive(true);
    frames(1);
    auto* needle = machine.getComponent<NeedleScript>();
    sw::AudioSource* drill = SoundManager::Instance(world())->DrillSound.get();
    ASSERT_TRUE(needle && drill);
    needle->ActiveNeedle();
    EXPECT_TRUE(drill->isPlaying());
    // ActiveNeedle is a toggle: the same call that started the sound now stops it.
    needle->ActiveNeedle();
    EXPECT_FALSE(drill->isPlaying());
}

} // namespace
} // namespace sitework::machines::test
