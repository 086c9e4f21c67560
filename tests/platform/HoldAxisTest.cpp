/*
 * Drives two on-screen buttons, each with a component that holds the "Vertical" axis at a set
 * value while its button is down, and reads the axis back through the world's input. Each check
 * comes after at least one frame, which gives the components their turn to act. The cases cover
 * the hand-over between a held arrow, the keys and a direct override.
 */
#include "platform/events/HoldAxis.h"

#include "platform/ui/Button.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// Two on-screen arrows on one axis, as the walker's controls have them.
class HoldAxisTest : public ::testing::Test {
protected:
    Engine engine;
    World& world = *engine.world;
    Button& upButton = world.createObject("Up").addComponent<Button>();
    Button& downButton = world.createObject("Down").addComponent<Button>();
    // Members initialize in declaration order, so the arrows must stay below the engine, world and
    // buttons they are built from.
    HoldAxis& up = arrow(upButton, 1.0f);
    HoldAxis& down = arrow(downButton, -1.0f);

    HoldAxis& arrow(Button& button, float value) {
        // The object is active, so addComponent wakes and enables the component at once, before
        // button, axis and value are set.
        HoldAxis& arrow = button.gameObject().addComponent<HoldAxis>();
        arrow.button = button;
        arrow.axis = "Vertical";
        arrow.value = value;
        return arrow;
    }
    float vertical() { return world.input().axis("Vertical"); }
};

TEST_F(HoldAxisTest, HeldArrowHoldsItsValueAndReleaseGivesTheAxisBackToTheKeys) {
    engine.frames(1);
    upButton.press();
    engine.frames(1);
    EXPECT_FLOAT_EQ(vertical(), 1.0f);
    world.input().press("S"); // the keys say backwards, the held arrow still wins
    engine.frames(2);
    EXPECT_FLOAT_EQ(vertical(), 1.0f);

    upButton.release();
    engine.frames(1);
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    world.input().release("S");
    downButton.press();
    engine.frames(1);
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    downButton.release();
    engine.frames(1);
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
}

TEST_F(HoldAxisTest, ADesignersValuePastFullHoldsTheAxisAtFull) {
    down.value = -4.0f;
    downButton.press();
    engine.frames(1);
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
}

TEST_F(HoldAxisTest, IdleArrowsLeaveAnOverrideAlone) {
    world.input().setAxis("Vertical", 0.5f);
    // An arrow that wrote or cleared the axis on idle frames would lose the 0.5 here.
    engine.frames(3);
    EXPECT_FLOAT_EQ(vertical(), 0.5f);
}

// Taking a vehicle hides the walker's controls while an arrow may still be down: the walker must stop.
TEST_F(HoldAxisTest, HiddenWhileHeldLetsTheAxisGo) {
    struct Case {
        const char* name;
        void (*hide)(HoldAxis&);
    };
    const Case cases[] = {
        {"object hidden", [](HoldAxis& arrow) { arrow.gameObject().setActive(false); }},
        {"arrow disabled", [](HoldAxis& arrow) { arrow.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upButton.gameObject().setActive(true);
        up.setEnabled(true);
        upButton.press();
        engine.frames(1);
        // Without the axis at 1 first, the 0 after hiding would prove nothing; the button is not
        // released between cases.
        ASSERT_FLOAT_EQ(vertical(), 1.0f);
        c.hide(up);
        engine.frames(1);
        EXPECT_FLOAT_EQ(vertical(), 0.0f);
    }
}

} // namespace
} // namespace sw::test
