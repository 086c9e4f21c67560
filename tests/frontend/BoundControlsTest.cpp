#include "frontend/BoundControls.h"

#include "frontend/WidgetOverlay.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

using Row = InputBindings::Row;

// The table played on a world with nothing on screen: engine keys and the camera.
struct BoundControlsTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    WidgetOverlay widgets;
    BoundControls controls{InputBindings({
        {"Gas", "key UpArrow", {"W", "UpArrow"}, {"RightTrigger"}},
        {"Orbit left", "camera left", {"Z"}, {"RightStickLeft"}},
        {"Look up", "camera up", {}, {"RightStickUp"}},
        {"Orbit right", "camera right", {}, {"LeftShoulder+RightStickUp"}},
        {"Full screen", "window fullscreen", {"F11", "LeftAlt+Return"}, {}},
    })};

    // A frame: the input state taken as the engine's frame takes it.
    BoundControls::Requests frame() {
        const BoundControls::Requests requests = controls.apply(world, widgets);
        world.input().beginFrame();
        return requests;
    }
};

TEST_F(BoundControlsTest, TwoKeysOfOneActionHoldOneEngineKeyUntilBothAreUp) {
    controls.setKey("W", true);
    frame();
    EXPECT_TRUE(world.input().key("UpArrow"));
    controls.setKey("UpArrow", true);
    controls.setKey("W", false);
    frame();
    EXPECT_TRUE(world.input().key("UpArrow"));
    EXPECT_FALSE(world.input().keyDown("UpArrow")); // held on, not pressed again
    controls.setKey("UpArrow", false);
    frame();
    EXPECT_FALSE(world.input().key("UpArrow"));
}

TEST_F(BoundControlsTest, ATriggerPastHalfHoldsTheKeyAndAnUnpluggedPadLetsGo) {
    controls.setPad(3, "RightTrigger", 0.4f);
    frame();
    EXPECT_FALSE(world.input().key("UpArrow"));
    controls.setPad(3, "RightTrigger", 0.9f);
    frame();
    EXPECT_TRUE(world.input().key("UpArrow"));
    controls.dropPad(3);
    frame();
    EXPECT_FALSE(world.input().key("UpArrow"));
}

// The stick orbits as far as it is pushed, past its dead zone; with a shoulder held it does what the chord
// says.
TEST_F(BoundControlsTest, TheStickOrbitsTheCameraAndAShoulderChordTakesItOver) {
    controls.setPad(0, "RightStickY", 0.1f);
    EXPECT_EQ(frame().pitchRate, 0.0f);
    controls.setPad(0, "RightStickY", 0.5f);
    EXPECT_FLOAT_EQ(frame().pitchRate, 45.0f);
    controls.setPad(0, "LeftShoulder", 1.0f);
    const BoundControls::Requests chord = frame();
    EXPECT_EQ(chord.pitchRate, 0.0f);
    EXPECT_FLOAT_EQ(chord.yawRate, 45.0f);
    controls.setKey("Z", true);
    EXPECT_FLOAT_EQ(frame().yawRate, 45.0f - 90.0f);
}

TEST_F(BoundControlsTest, AToggleIsAskedOnceEachTimeOneOfItsInputsComesOn) {
    controls.setKey("F11", true);
    EXPECT_TRUE(frame().fullscreen);
    EXPECT_FALSE(frame().fullscreen); // held: asked once
    controls.setKey("LeftAlt", true);
    controls.setKey("Return", true);
    EXPECT_TRUE(frame().fullscreen); // another input of the row, while F11 is still held
    controls.setKey("Return", false);
    controls.setKey("F11", false);
    EXPECT_FALSE(frame().fullscreen);
}

} // namespace
} // namespace sw::test
