/*
 * Checks how a SliderJoint turns a control slider into movement of a machine part. The slider
 * values are statics on SliderHandler; step reads the one its joint names, applies the dead zone,
 * moves the current value by rate times seconds, clamps it and writes it back in the joint's form.
 * The tests set a static, step a fresh part and read the result, or call write directly to examine
 * one form. The last two cover a part that is not set and slider numbers out of range.
 */
#include "machines/SliderJoint.h"

#include "machines/SliderHandler.h"
#include "platform/TypeRegistry.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework::machines::test {
namespace {

class SliderJointTest : public sitework::test::HostedGame {
protected:
    SliderJointTest()
        : HostedGame("tests/machines/fixtures") {}
    // Slider values are static, so one left at 1 would drive the joints of the next test.
    ~SliderJointTest() override { world().registry().resetStatics(); }

    // The base is turned 90 degrees so that local and world angles differ, which lets a test tell
    // a world form from a local one. Each call makes a new base and part, so cases do not inherit
    // a pose.
    sw::Transform& part(sw::Vec3 localEuler = {}, sw::Vec3 localPosition = {}) {
        sw::GameObject& base = world().createObject("Base");
        base.transform().setEulerAngles({0, 90, 0});
        sw::GameObject& object = world().createObject("Part", &base.transform());
        object.transform().setLocalEulerAngles(localEuler);
        object.transform().setLocalPosition(localPosition);
        return object.transform();
    }
};

// A positive slider lowers the pitch by 50 degrees per second towards -35, and a negative one
// raises it towards 0.
constexpr SliderJoint truckBody{
    .slider = 1, .deadZone = 0.4f, .rate = -50, .low = -35, .high = 0, .form = JointForm::WorldPitch};

struct DeadZoneCase {
    float slider;
    float seconds;
    float pitch; // the body's pitch afterwards, from 0
};

TEST_F(SliderJointTest, TheDeadZoneIsStrictAndTheRateRunsPerSecondUpToTheClamp) {
    // Exactly 0.4 does nothing, while 0.41 already runs at the full rate: 0.2 s is 12 steps of
    // 50/60, or -10. Two seconds would reach -100 and stop at -35. The -0.41 case is past the dead
    // zone but pushes upwards from 0, where the clamp holds it.
    const DeadZoneCase cases[] = {
        {0.4f, 1.0f, 0.0f},    {-0.4f, 1.0f, 0.0f},  {0.41f, 0.2f, -10.0f}, {0.41f, 0.5f, -25.0f},
        {0.41f, 2.0f, -35.0f}, {1.0f, 0.7f, -35.0f}, {-0.41f, 1.0f, 0.0f},  {0.0f, 1.0f, 0.0f},
    };
    for (const DeadZoneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " for " << c.seconds << " s");
        SliderHandler::Slider1Val = c.slider;
        sw::Transform& body = part();
        // Adding a half rounds to the nearest frame, so a product just under a whole number does
        // not lose one.
        const int frames = static_cast<int>(c.seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            truckBody.step(body, 1.0f / 60.0f);
        }
        EXPECT_NEAR(truckBody.read(body), c.pitch, 1e-3f);
    }
}

TEST_F(SliderJointTest, ANegativeSliderTurnsTheOtherWayWithinTheClamp) {
    SliderHandler::Slider1Val = -1.0f;
    sw::Transform& body = part({-30, 0, 0});
    truckBody.step(body, 0.1f);
    // From -30, a tenth of a second at 50 gives -25; another full second would reach 25 and is
    // held at 0.
    EXPECT_NEAR(truckBody.read(body), -25.0f, 1e-3f);
    truckBody.step(body, 1.0f);
    EXPECT_NEAR(truckBody.read(body), 0.0f, 1e-3f);
}

TEST_F(SliderJointTest, AnAngleAboveHalfATurnIsReadAsNegative) {
    SliderHandler::Slider3Val = 1.0f;
    const SliderJoint arm{.slider = 3, .deadZone = 0, .rate = -15, .low = -55, .high = 0};
    // 350 must be read as -10 before the step. Taken as 350 it would lie above the high limit and
    // snap to 0 instead of moving by -3 to -13.
    sw::Transform& boom = part({350, 0, 0});
    EXPECT_NEAR(arm.read(boom), -10.0f, 1e-3f);
    arm.step(boom, 0.2f);
    EXPECT_NEAR(arm.read(boom), -13.0f, 1e-3f);
}

struct FormCase {
    JointForm form;
    sw::Vec3 localEuler;    // before
    sw::Vec3 localPosition; // before
    sw::Vec3 wantEuler;     // local, after writing 20
    sw::Vec3 wantPosition;  // local, after writing 0.05 (heights) or unchanged
};

TEST_F(SliderJointTest, EachWriteFormKeepsOrZeroesTheOtherComponents) {
    // Pitch and yaw forms without Keep zero the other two angles, and heights without Keep zero x
    // and z, except that HeightForks puts z at its own fixed value. The starting components are
    // mostly non-zero so that zeroing and keeping look different.
    const FormCase cases[] = {
        {JointForm::LocalPitch, {0, 30, 10}, {1, 2, 3}, {20, 0, 0}, {1, 2, 3}},
        {JointForm::LocalPitchKeep, {0, 30, 10}, {1, 2, 3}, {20, 30, 10}, {1, 2, 3}},
        {JointForm::LocalYaw, {5, 30, 10}, {1, 2, 3}, {0, 20, 0}, {1, 2, 3}},
        {JointForm::Height, {0, 30, 0}, {1, 2, 3}, {0, 30, 0}, {0, 0.05f, 0}},
        {JointForm::HeightForks, {0, 30, 0}, {1, 2, 3}, {0, 30, 0}, {0, 0.05f, 0.1238635f}},
        {JointForm::HeightKeep, {0, 30, 0}, {1, 2, 3}, {0, 30, 0}, {1, 0.05f, 3}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        sw::Transform& moved = part(c.localEuler, c.localPosition);
        const SliderJoint joint{.form = c.form};
        // Height forms take a distance and the others degrees, so they are given different sample
        // values.
        const bool height = c.form == JointForm::Height || c.form == JointForm::HeightForks ||
                            c.form == JointForm::HeightKeep;
        joint.write(moved, height ? 0.05f : 20.0f);
        // Compared as rotations, because different Euler triples can describe the same one.
        EXPECT_LT(sw::angle(moved.localRotation(), sw::Quat::euler(c.wantEuler)), 0.01f);
        EXPECT_TRUE(sw::approxEqual(moved.localPosition(), c.wantPosition, 1e-5f));
    }
}

TEST_F(SliderJointTest, WorldPitchKeepsTheWorldYawOfTheMachine) {
    SliderHandler::Slider1Val = 1.0f;
    sw::Transform& body = part();
    truckBody.step(body, 0.2f);
    // The 90 degrees come from the base; a world write that dropped them would swing the body out
    // of line with its machine.
    EXPECT_NEAR(body.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(truckBody.read(body), -10.0f, 1e-3f);
}

TEST_F(SliderJointTest, TheAnimationFormScrubsTheComponentsValue) {
    SliderHandler::Slider13Val = 1.0f;
    const SliderJoint hook{
        .slider = 13, .deadZone = 0, .rate = -0.5f, .low = 0, .high = 1, .form = JointForm::NormalizedTime};
    float value = 0.8f;
    // For this form step takes the value by reference, updates it and returns it: 0.8 falls to
    // 0.3, then is clamped at 0 instead of -0.2, then climbs by 0.25.
    EXPECT_NEAR(hook.step(value, 1.0f), 0.3f, 1e-5f);
    EXPECT_EQ(hook.step(value, 1.0f), 0.0f);
    SliderHandler::Slider13Val = -1.0f;
    EXPECT_NEAR(hook.step(value, 0.5f), 0.25f, 1e-5f);
}

TEST_F(SliderJointTest, AnUnsetPartIsSkippedAndReported) {
    SliderHandler::Slider1Val = 1.0f;
    const sw::Ref<sw::GameObject> none;
    EXPECT_EQ(truckBody.step(none, 1.0f), 0.0f);
    const sw::Ref<sw::GameObject> gate(&part().gameObject());
    // The list mixes an empty and a filled reference to show that just the empty one is reported,
    // under the field name given with it.
    const auto problems = unsetJointParts({{"truckBackSide", &none}, {"TruckGate", &gate}});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "\"truckBackSide\" is not set; its slider joint has no part to move");
}

TEST_F(SliderJointTest, SliderNumbersOutsideTheThirteenReadZero) {
    SliderHandler::Slider13Val = 0.7f;
    EXPECT_EQ(SliderHandler::value(13), 0.7f);
    EXPECT_EQ(SliderHandler::value(0), 0.0f);
    EXPECT_EQ(SliderHandler::value(14), 0.0f);
}

} // namespace
} // namespace sitework::machines::test
