/*
 * Drives images, buttons, sliders, texts and canvases through code calls and through the field
 * reading a scene file would use, then checks their state. A binding names an object, a component
 * and an operation; clicks and value changes pass through bindings to a Counter, whose lists
 * record what arrived. The bindings built by bind() rely on the fixture's object being named Menu
 * and on Counter being registered when the engine is made. Rejected data comes back as message
 * text, so a test can check both the wording and the state left behind.
 */
#include "platform/render/Camera.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace sw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// A screen controller that counts what its buttons and sliders call.
struct Counter : Component {
    int hits = 0;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> journal; // shared order of bindings and listeners

    void Hit() {
        ++hits;
        journal.push_back("Hit");
    }
    // Leaves no trace in the journal, so the order of a HitWith call among other calls cannot be
    // read from there.
    void HitWith(int value) { ints.push_back(value); }
    void Level(float value) { floats.push_back(value); }
    void Greet(const std::string& name) { journal.push_back("Greet " + name); }

    static void registerType(TypeRegistry& registry) {
        // The order of registration shows in the error for an unknown operation, which lists them
        // as Hit, HitWith, Level, Greet.
        registry.add<Counter>("Counter")
            .op("Hit", &Counter::Hit)
            .op("HitWith", &Counter::HitWith)
            .op("Level", &Counter::Level)
            .op("Greet", &Counter::Greet);
    }
};

struct UiTest : ::testing::Test {
    // Members are built in the order they are declared: the world reference comes from the engine,
    // the menu from the world, and the counter from the menu. Moving one above what it depends on
    // would use a member that is not built yet.
    Engine engine{{&Counter::registerType}};
    World& world = *engine.world;
    GameObject& menu = world.createObject("Menu");
    Counter& counter = menu.addComponent<Counter>();

    // Sets a designer field as a scene file would.
    void read(Component& component, std::string_view field, const json& value) {
        readField(component, field, value);
    }
    // Turns a rejection into its message. A value that is accepted gives "no error", which fails
    // the callers' substring checks, and an exception of another type passes through and fails the
    // test.
    std::string readError(Component& component, std::string_view field, const json& value) {
        try {
            read(component, field, value);
        } catch (const FieldError& e) {
            return e.what();
        }
        return "no error";
    }
    // The objects named in the bindings must exist before this call, because targets are looked up
    // while the field is read. Every button made here is named Play, so tests tell them apart by
    // reference.
    Button& buttonBoundTo(const std::vector<json>& bindings, Transform* parent = nullptr) {
        Button& button = world.createObject("Play", parent).addComponent<Button>();
        read(button, "onClick", json(bindings));
        return button;
    }
};

json bind(const std::string& operation) {
    return {{"target", "Menu"}, {"component", "Counter"}, {"operation", operation}};
}
// Adds the "arg" key to the plain form, so the two overloads differ only in whether that key is
// present; an operation without a parameter rejects it.
json bind(const std::string& operation, const json& arg) {
    json binding = bind(operation);
    binding["arg"] = arg;
    return binding;
}

// --- images ------------------------------------------------------------------------------------------------

TEST_F(UiTest, FillAmountStaysWithinZeroAndOneOnEveryWrite) {
    struct Case {
        float start, added, expected;
    };
    // The first two pass the ends, 0.5 + 0.7 = 1.2 and 0.3 - 0.5 = -0.2, and must come back as
    // exactly 1 and 0. The rest stay within the range and must not be altered.
    const Case cases[] = {
        {0.5f, 0.7f, 1.0f}, {0.3f, -0.5f, 0.0f},   {0.9f, 0.1f, 1.0f},
        {0.2f, 0.3f, 0.5f}, {1.0f, -0.25f, 0.75f},
    };
    Image& bar = world.createObject("Bar").addComponent<Image>();
    for (const Case& c : cases) {
        bar.setFillAmount(c.start);
        bar.setFillAmount(bar.fillAmount() + c.added);
        EXPECT_EQ(bar.fillAmount(), c.expected) << c.start << " + " << c.added;
    }
    bar.setFillAmount(-0.2f);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    // NaN compares false with both limits, so a clamp made of plain comparisons could let it
    // through and every later sum would be NaN too.
    bar.setFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.fillAmount(), 0.0f) << "not a number must not poison the bar";
}

TEST_F(UiTest, FillAmountFromSceneDataIsClampedToo) {
    struct Case {
        json value;
        float expected;
    };
    // The last case is a JSON integer, which must be accepted like a fraction. It also leaves the
    // bar at 1, the value the check after the rejected text relies on.
    const Case cases[] = {{1.7, 1.0f}, {-0.2, 0.0f}, {0.25, 0.25f}, {1, 1.0f}};
    Image& bar = world.createObject("Bar").addComponent<Image>();
    for (const Case& c : cases) {
        read(bar, "fillAmount", c.value);
        EXPECT_EQ(bar.fillAmount(), c.expected) << c.value;
    }
    EXPECT_THAT(readError(bar, "fillAmount", "full"), HasSubstr("expected a number"));
    EXPECT_EQ(bar.fillAmount(), 1.0f) << "a rejected value leaves the bar as it was";
}

// --- buttons -----------------------------------------------------------------------------------------------

TEST_F(UiTest, ClickReachesBoundOperationsWithAndWithoutArgumentThenListeners) {
    Button& play = buttonBoundTo({bind("Hit"), bind("HitWith", 3), bind("Greet", "Ali")});
    play.addListener([&] { counter.journal.push_back("listener"); });

    EXPECT_TRUE(play.click());
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(counter.ints, std::vector<int>{3});
    // Bindings run in list order and code listeners after them. HitWith is missing here because it
    // records to `ints` instead.
    EXPECT_EQ(counter.journal, (std::vector<std::string>{"Hit", "Greet Ali", "listener"}));
    EXPECT_EQ(world.ui().selected.get(), &play.gameObject()) << "the clicked button is the selected widget";
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(UiTest, ClickDoesNotReachAButtonThatCannotReact) {
    struct Case {
        const char* name;
        std::function<void(Button&, GameObject& panel)> spoil;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b, GameObject&) { b.setInteractable(false); }},
        {"inactive itself", [](Button& b, GameObject&) { b.gameObject().setActive(false); }},
        {"inactive panel", [](Button&, GameObject& panel) { panel.setActive(false); }},
        {"component disabled", [](Button& b, GameObject&) { b.setEnabled(false); }},
        {"destroyed", [&](Button& b, GameObject&) { world.destroy(b.gameObject()); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own panel and button, since the spoiling is not undone. The counter
        // is shared, so a hit that slipped through in one case would fail the later ones as well.
        GameObject& panel = world.createObject("Panel");
        Button& button = buttonBoundTo({bind("Hit")}, &panel.transform());
        bool heard = false;
        button.addListener([&] { heard = true; });
        c.spoil(button, panel);
        // Clears the selection so that the check below sees only what this click and press did.
        world.ui().selected.reset();

        // In the destroyed case the button is still used through its reference after destroy(),
        // which works only because the object's removal waits for a frame; no frame may run before
        // these calls.
        EXPECT_FALSE(button.click()) << c.name;
        EXPECT_FALSE(button.press()) << c.name;
        EXPECT_EQ(counter.hits, 0) << c.name;
        EXPECT_FALSE(heard) << c.name;
        EXPECT_FALSE(world.ui().selected) << c.name;
        world.destroy(panel);
        // Lets the destroyed panel go before the next round creates another one.
        world.frame();
    }
}

TEST_F(UiTest, InteractableAgainReactsAgain) {
    Button& button = buttonBoundTo({bind("Hit")});
    button.setInteractable(false);
    button.click();
    button.setInteractable(true);
    button.click();
    // One hit, not two: the click made while the button was off is dropped, not saved up for
    // later.
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(UiTest, BindingThatCannotBeCalledIsRejectedWhenTheSceneLoads) {
    // Exists so that one case can name an object that is there but has no Counter, as opposed to
    // "Gone", which is not there at all.
    world.createObject("Bare");
    struct Case {
        json binding;
        const char* message;
    };
    // Cases cover the operation, the target, the component, the argument, the keys and the shape
    // of the binding itself. The misspelt "operaton" must be reported as an unknown key, which
    // tells a scene's author more than a missing "operation" would.
    const Case cases[] = {
        {bind("Nope"), "Counter has no operation \"Nope\" (its operations: Hit, HitWith, Level, Greet)"},
        {{{"target", "Bare"}, {"component", "Counter"}, {"operation", "Hit"}},
         "target \"Bare\" has no Counter"},
        {{{"target", "Gone"}, {"component", "Counter"}, {"operation", "Hit"}}, "no object \"Gone\""},
        {bind("HitWith"), "Counter.HitWith takes int; give the binding an \"arg\""},
        {bind("HitWith", "three"), "Counter.HitWith takes int, found \"arg\": \"three\""},
        {bind("Hit", 1), "Counter.Hit takes no argument"},
        {bind("Level"), "Counter.Level takes float; give the binding an \"arg\""},
        {{{"target", "Menu"}, {"component", "Counter"}, {"operaton", "Hit"}}, "unknown key \"operaton\""},
        {{{"target", "Menu"}, {"operation", "Hit"}}, "a binding needs \"component\""},
        {"Menu.Hit", "expected a binding"},
    };
    Button& button = world.createObject("Play").addComponent<Button>();
    // Gives the button a valid list first, so there is something for the rejected lists to leave
    // in place. json::array spells out the list, because braces around a single json value can
    // also be read as a copy of that value.
    read(button, "onClick", json::array({bind("Hit")}));
    for (const Case& c : cases) {
        // The faulty binding comes second, after a valid one, so a reader that stored entries as
        // it went would leave a changed list behind.
        EXPECT_THAT(readError(button, "onClick", json::array({bind("Hit"), c.binding})), HasSubstr(c.message))
            << c.binding;
    }
    // Positions count from 0, so the second binding is element 1.
    EXPECT_THAT(readError(button, "onClick", json::array({bind("Hit"), bind("Nope")})),
                HasSubstr("element 1"));
    ASSERT_EQ(button.bindings().size(), 1u) << "a rejected list leaves the bindings as they were";
    button.click();
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(UiTest, BindingToAnUnloadedScreenIsASafeNoOp) {
    Button& button = buttonBoundTo({bind("Hit")});
    world.destroy(menu);
    world.frame();
    // The click still counts as taken although its only target is gone, and the missing target is
    // not logged. The fixture's `counter` belonged to the destroyed menu, so it must not be read
    // from here on.
    EXPECT_TRUE(button.click());
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(UiTest, BindingsAreWrittenBackAsTheyWereRead) {
    const std::vector<json> bindings = {bind("Hit"), bind("HitWith", 4)};
    Button& button = buttonBoundTo(bindings);
    // The plain Hit binding must come back without an "arg" key; writing an empty one would make
    // the comparison fail.
    EXPECT_EQ(button.type()->field("onClick")->write(button), json(bindings));
}

TEST_F(UiTest, TemplateCopyOfAButtonCallsItsOwnCopyOfTheController) {
    GameObject& dialog = world.createObject("Dialog");
    Counter& original = dialog.addComponent<Counter>();
    Button& ok = world.createObject("Ok", &dialog.transform()).addComponent<Button>();
    // One binding points at the dialog that holds the button, the other at the fixture's menu
    // outside it. Copying the dialog has to redirect the first and leave the second alone.
    read(ok, "onClick",
         {{{"target", "Dialog"}, {"component", "Counter"}, {"operation", "Hit"}}, bind("Hit")});

    GameObject& copy = world.instantiate(dialog);
    // Child 0 of the copy is the copied button. Only that one is clicked, so a hit on `original`
    // would mean the binding still pointed into the template.
    copy.transform().child(0)->gameObject().getComponent<Button>()->click();
    EXPECT_EQ(copy.getComponent<Counter>()->hits, 1) << "inside the template: the copy's own";
    EXPECT_EQ(original.hits, 0);
    EXPECT_EQ(counter.hits, 1) << "outside the template: the same object as before";
}

TEST_F(UiTest, PressAndHoldKeepsThePressedFlagUntilReleased) {
    Button& throttle = world.createObject("Race").addComponent<Button>();
    EXPECT_FALSE(throttle.pressed());
    EXPECT_TRUE(throttle.press());
    world.frame();
    EXPECT_TRUE(throttle.pressed()) << "held across frames";
    throttle.release();
    EXPECT_FALSE(throttle.pressed());

    throttle.press();
    throttle.gameObject().setActive(false);
    EXPECT_FALSE(throttle.pressed()) << "a hidden button lets go";
    throttle.gameObject().setActive(true);
    // Pressed again after the object is shown, so that the next check starts from a held button
    // and proves that setInteractable(false) alone lets go.
    throttle.press();
    throttle.setInteractable(false);
    EXPECT_FALSE(throttle.pressed()) << "so does one that stops being interactable";
}

// --- sliders -----------------------------------------------------------------------------------------------

TEST_F(UiTest, SliderClampsAndNotifiesOnlyWhenTheValueChanges) {
    Slider& slider = world.createObject("Slider").addComponent<Slider>();
    read(slider, "minValue", -1);
    read(slider, "maxValue", 1);
    std::vector<float> heard;
    slider.addListener([&](float v) { heard.push_back(v); });

    struct Step {
        float set;
        float value;
        bool notifies;
    };
    // Change is judged after clamping: 2.0 becomes 1 and notifies, while 1.5 also becomes 1, which
    // the slider already holds, and stays silent. The same happens at the lower end with -3 and
    // then -1.
    const Step steps[] = {
        {0.4f, 0.4f, true}, {0.4f, 0.4f, false}, {2.0f, 1.0f, true}, {1.5f, 1.0f, false},
        {-3.f, -1.f, true}, {-1.f, -1.f, false}, {0.0f, 0.0f, true},
    };
    for (const Step& s : steps) {
        const std::size_t before = heard.size();
        slider.setValue(s.set);
        EXPECT_EQ(slider.value(), s.value) << s.set;
        // The sizes are unsigned, but a listener only appends, so the difference cannot wrap below
        // zero.
        EXPECT_EQ(heard.size() - before, s.notifies ? 1u : 0u) << s.set;
        if (s.notifies) {
            EXPECT_EQ(heard.back(), s.value);
        }
    }
    slider.setValueWithoutNotify(0.7f);
    EXPECT_EQ(slider.value(), 0.7f);
    slider.setValue(0.7f);
    // The four are the steps marked true: 0.4, 1, -1 and 0.
    EXPECT_EQ(heard.size(), 4u) << "neither a silent move nor setting the same value notifies";
}

TEST_F(UiTest, SliderValueFromSceneDataIsKeptInRangeWhateverTheFieldOrder) {
    Slider& slider = world.createObject("Slider").addComponent<Slider>();
    // The value arrives before its maxValue, so the range in force at this moment must not cut it
    // for good: once the maximum is 10, the slider has to show 7.6.
    read(slider, "value", 7.6);
    read(slider, "maxValue", 10);
    EXPECT_EQ(slider.value(), 7.6f);
    read(slider, "wholeNumbers", true);
    // Rounding to whole numbers takes 7.6 to 8, and the lower maximum then takes it to 5, each
    // without the value being read again.
    EXPECT_EQ(slider.value(), 8.0f);
    read(slider, "maxValue", 5);
    EXPECT_EQ(slider.value(), 5.0f);
}

TEST_F(UiTest, SliderBindingsReceiveTheNewValueOrJustTheNews) {
    Slider& slider = world.createObject("Slider").addComponent<Slider>();
    // Level is accepted here without an "arg", which a button's list rejects, because the slider
    // supplies its new value. Hit takes nothing and is merely told of the change, and HitWith
    // keeps its own fixed 9.
    read(slider, "onValueChanged", {bind("Level"), bind("Hit"), bind("HitWith", 9)});
    slider.setValue(0.3f);
    // Setting the same value again calls no binding, hence two entries in each list after three
    // calls.
    slider.setValue(0.3f);
    slider.setValue(0.8f);
    EXPECT_EQ(counter.floats, (std::vector<float>{0.3f, 0.8f}));
    EXPECT_EQ(counter.hits, 2);
    EXPECT_EQ(counter.ints, (std::vector<int>{9, 9}));
}

// --- texts and canvases ------------------------------------------------------------------------------------

TEST_F(UiTest, TextAndCanvasReadTheirSceneData) {
    Text& time = world.createObject("TimeText").addComponent<Text>();
    read(time, "text", "04:00");
    EXPECT_EQ(time.text(), "04:00");

    Camera& camera = world.createObject("UiCamera").addComponent<Camera>();
    Canvas& canvas = world.createObject("Canvas").addComponent<Canvas>();
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceOverlay);
    read(canvas, "renderMode", "ScreenSpaceCamera");
    // The field holds an object's name and yields the Camera component on it, so the camera object
    // is created before this read.
    read(canvas, "camera", "UiCamera");
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.camera(), &camera);
    EXPECT_THAT(readError(canvas, "renderMode", "Overlay"),
                HasSubstr("expected \"ScreenSpaceOverlay\", \"ScreenSpaceCamera\" or \"WorldSpace\""));
    // Written back as the name a scene file uses, not as a number.
    EXPECT_EQ(canvas.type()->field("renderMode")->write(canvas), "ScreenSpaceCamera");
}

TEST_F(UiTest, TextLooksAsItsSceneDataSays) {
    Text& title = world.createObject("Title").addComponent<Text>();
    // Unset, a text is white, 24 units high and centred.
    EXPECT_EQ(title.color(), Color::white());
    EXPECT_EQ(title.fontSize(), 24.0f);
    EXPECT_EQ(title.alignment(), TextAlignment::Center);
    read(title, "color", json::array({1, 0.8, 0.2}));
    read(title, "fontSize", 40);
    read(title, "alignment", "Right");
    // Three numbers are enough for a colour; the fourth, alpha, is then 1.
    EXPECT_EQ(title.color(), (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(title.fontSize(), 40.0f);
    EXPECT_EQ(title.alignment(), TextAlignment::Right);
    EXPECT_EQ(title.type()->field("alignment")->write(title), "Right");
    EXPECT_THAT(readError(title, "alignment", "MiddleCenter"),
                HasSubstr("expected one of Left, Center, Right, found \"MiddleCenter\""));
    // The rejected name must leave the alignment set before it, not fall back to the default
    // Center.
    EXPECT_EQ(title.alignment(), TextAlignment::Right);
    // A size of nothing or less still draws a line a unit high.
    for (const float size : {0.0f, -12.0f}) {
        read(title, "fontSize", size);
        EXPECT_EQ(title.fontSize(), 1.0f) << size;
    }
}

} // namespace
} // namespace sw::test
