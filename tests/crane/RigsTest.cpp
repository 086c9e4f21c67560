/*
 * Drives the crane, pendulum, forklift, hook, piston and chain scripts on bare objects built in
 * each test, without loading a mission scene. Input goes through the static values of
 * SliderHandler: hold() writes one, runs the world for some seconds and puts it back to zero,
 * while the rigs read it as frames pass. The joints, animation times or texture offsets are then
 * compared with rate times time, cut off at the rig's limits. A rig needs its parts wired and one
 * frame to start before a slider is held. As the sliders are shared, rigs left alive would all
 * answer to the same input.
 */
#include "freemode/CraneScriptFreeMode.h"
#include "freemode/ForkLifterFreeMode.h"
#include "machines/SliderHandler.h"
#include "missions/crane/ChainHandler.h"
#include "missions/crane/CraneHuk.h"
#include "missions/crane/CraneHydrolicScript.h"
#include "missions/crane/CraneScript.h"
#include "missions/crane/ForkLifter.h"
#include "missions/crane/ForkLifterPro.h"
#include "missions/crane/PendulamCrane.h"
#include "missions/crane/ProCraneScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework::crane::test {
namespace {

// Numbers run from 1 to 13 as in the names of the values, hence the n - 1; other numbers are
// outside the table. It returns the address rather than the value so that hold() can write what
// the rigs read.
float* publishedSlider(int n) {
    float* const sliders[] = {
        &SliderHandler::Slider1Val,  &SliderHandler::Slider2Val,  &SliderHandler::Slider3Val,
        &SliderHandler::Slider4Val,  &SliderHandler::Slider5Val,  &SliderHandler::Slider6Val,
        &SliderHandler::Slider7Val,  &SliderHandler::Slider8Val,  &SliderHandler::Slider9Val,
        &SliderHandler::Slider10Val, &SliderHandler::Slider11Val, &SliderHandler::Slider12Val,
        &SliderHandler::Slider13Val};
    return sliders[n - 1];
}

// Euler angles come back in 0 to 360, while limits and expectations are signed: 350 becomes -10,
// and 90 and 180 stay as they are.
float signedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// The rigs without a mission controller: no panels, no park bar, only their joints.
class RigsTest : public sitework::test::HostedGame {
protected:
    RigsTest()
        : HostedGame("tests/crane/fixtures") {}
    // Slider values are static, so a test that stopped halfway would otherwise leave its input to
    // the next.
    ~RigsTest() override { world().registry().resetStatics(); }

    sw::GameObject& object(const std::string& name, sw::GameObject* parent = nullptr) {
        return world().createObject(name, parent ? &parent->transform() : nullptr);
    }
    // Zero afterwards means released, not returned: the joint stays where it was driven, and
    // several holds in a row add up.
    void hold(int slider, float value, float forSeconds) {
        *publishedSlider(slider) = value;
        seconds(forSeconds);
        *publishedSlider(slider) = 0.0f;
    }
};

enum class Crane { Career, Pro, FreeMode };
enum class Part { Centre, Arm1, Arm2, Hand };

// One row starts with a new crane at angle 0, so the expected angle depends on that row alone.
struct CraneCase {
    Crane crane;
    int slider;
    float value;
    float seconds;
    Part part;
    float angle; // the part's signed yaw (centre) or pitch afterwards, from 0
};

TEST_F(RigsTest, CraneJointsFollowTheirSlidersWithinTheirLimits) {
    // The short rows give the speed and the long ones the limit. The career centre turns 15
    // degrees in one second, against the slider's sign; ten seconds at -1 would give 150, but it
    // stops at 90. The career hand goes with the slider's sign at 30 degrees per second, so half a
    // second gives 15. The last row shows that in free mode even 0.001 moves the arm at full
    // speed, 10 degrees in a second.
    const CraneCase cases[] = {
        {Crane::Career, 6, 1, 1, Part::Centre, -15},      {Crane::Career, 6, -1, 10, Part::Centre, 90},
        {Crane::Career, 6, 0, 1, Part::Centre, 0},        {Crane::Career, 3, 1, 1, Part::Arm1, -15},
        {Crane::Career, 3, 1, 10, Part::Arm1, -55},       {Crane::Career, 3, -1, 1, Part::Arm1, 0},
        {Crane::Career, 4, 1, 10, Part::Arm2, -60},       {Crane::Career, 4, -1, 10, Part::Arm2, 20},
        {Crane::Career, 5, 1, 0.5f, Part::Hand, 15},      {Crane::Career, 5, 1, 10, Part::Hand, 30},
        {Crane::Career, 5, -1, 10, Part::Hand, -20},      {Crane::Career, 5, 0, 1, Part::Hand, 0},
        {Crane::Pro, 6, 1, 1, Part::Centre, -10},         {Crane::Pro, 3, 1, 10, Part::Arm1, -55},
        {Crane::Pro, 4, -1, 1, Part::Arm2, 10},           {Crane::Pro, 5, 1, 1, Part::Hand, -20},
        {Crane::Pro, 5, -1, 10, Part::Hand, 70},          {Crane::FreeMode, 6, 1, 1, Part::Centre, -10},
        {Crane::FreeMode, 3, 1, 10, Part::Arm1, -50},     {Crane::FreeMode, 5, 1, 10, Part::Hand, -40},
        {Crane::FreeMode, 4, 0.001f, 1, Part::Arm2, -10},
    };
    for (const CraneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "crane " << static_cast<int>(c.crane) << ", slider " << c.slider
                                        << " at " << c.value << " for " << c.seconds << " s");
        sw::GameObject& root = object("Crane");
        sw::GameObject& centre = object("Center", &root);
        sw::GameObject& arm1 = object("Arm1", &centre);
        sw::GameObject& arm2 = object("Arm2", &arm1);
        sw::GameObject& hand = object("Hand", &arm2);
        // The three crane types name their parts alike, so one generic lambda can wire them all.
        const auto wire = [&](auto& rig) {
            rig.CraneCenter = &centre;
            rig.Arm1 = &arm1;
            rig.Arm2 = &arm2;
            rig.CraneHand = &hand;
        };
        switch (c.crane) {
        case Crane::Career: {
            auto& rig = root.addComponent<CraneScript>();
            wire(rig);
            // These limits are fields of the career crane, and the hand rows for it end at exactly
            // these two angles.
            rig.HandMin = -20;
            rig.HandMax = 30;
            break;
        }
        case Crane::Pro: {
            auto& rig = root.addComponent<ProCraneScript>();
            wire(rig);
            // The centre and arm2 turn at half this figure and the hand at all of it, so one
            // second gives 10 and 20 degrees. The hand also turns against the slider here, unlike
            // the career crane's.
            rig.smoothVal = 20;
            break;
        }
        case Crane::FreeMode: {
            auto& rig = root.addComponent<CraneScriptFreeMode>();
            wire(rig);
            rig.smoothVal = 20;
            break;
        }
        }
        // Lets the rig start with its parts wired before the slider moves.
        frames(1);
        hold(c.slider, c.value, c.seconds);
        // Indexed by Part, so the order must stay that of the enum.
        const sw::Transform* moved[] = {&centre.transform(), &arm1.transform(), &arm2.transform(),
                                        &hand.transform()};
        const sw::Vec3 euler = moved[static_cast<int>(c.part)]->localEulerAngles();
        // The centre turns about the vertical axis and the arms and hand pitch about x, so one
        // angle is enough for either kind.
        const float angle = signedAngle(c.part == Part::Centre ? euler.y : euler.x);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        // The frame after destroy takes the old crane out of the world before the next row holds a
        // slider.
        world().destroy(root);
        frames(1);
    }
}

TEST_F(RigsTest, ASlewingCentreReadsItsAngleSignedAndLosesItsTilt) {
    sw::GameObject& root = object("Crane");
    sw::GameObject& centre = object("Center", &root);
    centre.transform().setLocalEulerAngles({10, 350, 5});
    auto& rig = root.addComponent<CraneScript>();
    rig.CraneCenter = &centre;
    frames(1);
    // Ten seconds at 15 degrees per second would lead from -10 to -160, so the limit of -90 is
    // surely reached.
    hold(6, 1, 10);
    const sw::Vec3 euler = centre.transform().localEulerAngles();
    EXPECT_NEAR(signedAngle(euler.y), -90.0f, 1e-3f) << "350 is -10, so it goes down to -90, never to 270";
    EXPECT_NEAR(signedAngle(euler.x), 0.0f, 1e-3f);
    EXPECT_NEAR(signedAngle(euler.z), 0.0f, 1e-3f);
}

TEST_F(RigsTest, ThePendulumCraneSlewsRaisesAndSlidesAndKeepsWhatItWrote) {
    sw::GameObject& root = object("Pendulum");
    sw::GameObject& centre = object("Center", &root);
    sw::GameObject& boom = object("Arm1", &centre);
    sw::GameObject& slide = object("Arm2", &boom);
    // The rig moves on from the pose it finds: the boom's 45 degrees and the slide's 0.05 are the
    // starting points of the sums below.
    boom.transform().setLocalEulerAngles({45, 0, 0});
    slide.transform().setLocalPosition({0.5f, 0.05f, 0.25f});
    auto& rig = root.addComponent<PendulamCrane>();
    rig.CraneCenter = &centre;
    rig.Arm1 = &boom;
    rig.Arm2 = &slide;
    frames(1);

    hold(11, 0.1f, 1);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().y, 0.05f) << "0.1 is inside the dead zone";
    // Just beyond the dead zone the slide gains 0.1 in one second, 0.05 to 0.15. It moves along y
    // alone, so x and z must come through unchanged.
    hold(11, 0.2f, 1);
    EXPECT_NEAR(slide.transform().localPosition().y, 0.15f, 1e-4f);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().z, 0.25f);
    EXPECT_NEAR(rig.Arm2Val, 0.15f, 1e-4f);
    // Five more seconds run into the upper stop at 0.2.
    hold(11, 1, 5);
    EXPECT_NEAR(slide.transform().localPosition().y, 0.2f, 1e-5f);

    // The boom rises 10 degrees in a second, 45 to 35. Ten more seconds would lead to -65, but it
    // stops at 30.
    hold(10, 1, 1);
    EXPECT_NEAR(signedAngle(boom.transform().localEulerAngles().x), 35.0f, 1e-3f);
    hold(10, 1, 10);
    EXPECT_NEAR(rig.Arm1Val, 30.0f, 1e-3f);
    hold(12, 1, 1);
    EXPECT_NEAR(rig.charAngle, -15.0f, 1e-3f);
}

struct ForkCase {
    float value;
    float seconds;
    float height; // of the carriage afterwards, from 0
};

TEST_F(RigsTest, TheCareerForksMoveOnlyBeyondTheDeadZoneAndSitOnTheirMast) {
    // The dead zone includes its edge: 0.4 and -0.4 move nothing, while 0.41 lifts the forks by
    // 0.03 in a second. The long rows end at the stops, 0.1 above and below zero.
    const ForkCase cases[] = {{0.4f, 1, 0}, {-0.4f, 1, 0}, {0.41f, 1, 0.03f}, {1, 10, 0.1f}, {-1, 10, -0.1f}};
    for (const ForkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider 7 at " << c.value << " for " << c.seconds << " s");
        sw::GameObject& lifter = object("Forklift");
        sw::GameObject& forks = object("Forks", &lifter);
        forks.transform().setLocalPosition({0.3f, 0, 0.5f});
        lifter.addComponent<ForkLifter>().FrontLifter = &forks;
        frames(1);
        hold(7, c.value, c.seconds);
        const sw::Vec3 at = forks.transform().localPosition();
        EXPECT_NEAR(at.y, c.height, 1e-4f);
        // Inside the dead zone the position is not written at all, so the forks keep their x of
        // 0.3 and z of 0.5. Once they move, x and z are set to the mast's place, and being
        // assigned rather than summed they can be compared exactly.
        if (c.height != 0) {
            EXPECT_EQ(at.x, 0.0f);
            EXPECT_EQ(at.z, 0.1238635f);
        }
        world().destroy(lifter);
        frames(1);
    }
}

TEST_F(RigsTest, TheProForksGoToTheMastsMiddleAndTheFreeModeForksKeepTheirPlace) {
    sw::GameObject& pro = object("Pro");
    sw::GameObject& proForks = object("Forks", &pro);
    proForks.transform().setLocalPosition({0.3f, 0.5f, 0.5f});
    auto& proRig = pro.addComponent<ForkLifterPro>();
    sw::GameObject& free = object("Free");
    sw::GameObject& freeForks = object("Forks", &free);
    freeForks.transform().setLocalPosition({0.3f, 0.5f, 0.5f});
    auto& freeRig = free.addComponent<ForkLifterFreeMode>();
    proRig.FrontLifter = &proForks;
    freeRig.FrontLifter = &freeForks;
    proRig.smoothVal = freeRig.smoothVal = 0.5f;
    proRig.min = freeRig.min = 0;
    proRig.max = freeRig.max = 2;
    frames(1);
    // Both rigs read slider 7, so one hold drives them together: 0.5 + 0.5 per second for one
    // second gives a height of 1.
    hold(7, 1, 1);
    EXPECT_TRUE(sw::approxEqual(proForks.transform().localPosition(), {0, 1, 0}));
    EXPECT_TRUE(sw::approxEqual(freeForks.transform().localPosition(), {0.3f, 1, 0.5f}));
    // Five units of travel in ten seconds exceed the range of 0 to 2 either way, so both holds end
    // at a stop.
    hold(7, 1, 10);
    EXPECT_NEAR(proForks.transform().localPosition().y, 2.0f, 1e-5f);
    hold(7, -1, 10);
    EXPECT_NEAR(freeForks.transform().localPosition().y, 0.0f, 1e-5f);
}

TEST_F(RigsTest, TheHookAndThePistonsScrubTheirAnimationsEveryFrameWithinZeroToOne) {
    sw::GameObject& crane = object("Crane");
    auto& hookAnim = object("Hook", &crane).addComponent<sw::Animator>();
    auto& hook = crane.addComponent<CraneHuk>();
    hook.H3Anim = &hookAnim;
    // Unlike the pistons' values, this one survives the start, so the hook begins at 1 and is at
    // 0.5 after a second.
    hook.H3Val = 1.0f;
    sw::Animator* pistons[] = {&object("H1", &crane).addComponent<sw::Animator>(),
                               &object("H2", &crane).addComponent<sw::Animator>(),
                               &object("H3", &crane).addComponent<sw::Animator>()};
    auto& hydraulics = crane.addComponent<CraneHydrolicScript>();
    hydraulics.H1Anim = pistons[0];
    hydraulics.H2Anim = pistons[1];
    hydraulics.H3Anim = pistons[2];
    hydraulics.H1Val = 0.5f; // put back to 0 at start
    frames(1);
    EXPECT_EQ(hydraulics.H1Val, 0.0f);

    hold(13, 0.01f, 1);
    EXPECT_NEAR(hook.H3Val, 0.5f, 1e-4f) << "any value beyond 0 lowers the hook at 0.5 per second";
    EXPECT_NEAR(hookAnim.normalizedTime(), 0.5f, 1e-4f);
    // Puts the animation at a wrong time by hand. With the slider at zero, the next frame must
    // still bring it back to the hook's own 0.5.
    hookAnim.play(hookAnim.state(), 0, 0.9f);
    frames(1);
    EXPECT_NEAR(hookAnim.normalizedTime(), 0.5f, 1e-4f)
        << "played at the hook's time even when nothing moves";
    hold(13, 1, 5);
    EXPECT_EQ(hook.H3Val, 0.0f);

    // Sliders 3, 4 and 5 drive the first, second and third piston, each at its own rate: 0.2, 0.13
    // and 0.26 per second.
    hold(3, 1, 1);
    hold(4, 1, 1);
    hold(5, 1, 1);
    EXPECT_NEAR(pistons[0]->normalizedTime(), 0.2f, 1e-4f);
    EXPECT_NEAR(pistons[1]->normalizedTime(), 0.13f, 1e-4f);
    EXPECT_NEAR(pistons[2]->normalizedTime(), 0.26f, 1e-4f);
    // 0.26 + 2.6 is cut to 1, and below, 0.2 - 2 is cut to 0. Animation time outside this range
    // would run past the clip's ends.
    hold(5, 1, 10);
    EXPECT_EQ(hydraulics.H3Val, 1.0f);
    hold(3, -1, 10);
    EXPECT_EQ(hydraulics.H1Val, 0.0f);
}

TEST_F(RigsTest, AChainRunsWithGameTimeTimesTheVehiclesSpeed) {
    sw::GameObject& vehicle = object("Vehicle");
    auto& body = vehicle.addComponent<sw::Rigidbody>();
    // Without gravity the vehicle does not fall, so its speed comes from the velocity given below.
    body.setUseGravity(false);
    auto& controller = vehicle.addComponent<sw::VehicleController>();
    sw::GameObject& chain = object("Chain", &vehicle);
    auto& look = chain.addComponent<sw::Renderer>();
    auto& scroller = chain.addComponent<ChainHandler>();
    scroller.cantroller = &controller;
    frames(1);
    body.setVelocity({0, 0, 10});
    seconds(1);
    const float speed = controller.currentSpeed();
    // At a speed of zero the expected offset and its tolerance would both be zero, and a chain
    // that never moved would pass.
    ASSERT_GT(speed, 1.0f);
    // The offset is the whole game time times the present speed times 0.5, not a sum over frames,
    // so the time before the vehicle moved counts too. The 2 % tolerance leaves room for a small
    // change of speed.
    const float expected = static_cast<float>(world().time().time()) * speed * 0.5f;
    EXPECT_NEAR(look.material().mainTextureOffset().x, expected, expected * 0.02f);
}

} // namespace
} // namespace sitework::crane::test
