// Operations of one name in several forms, one per argument kind: the argument a caller passes picks the
// form.
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/platform/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// A video button panel whose "Watch" comes in every form; "Only" has just an int form.
struct Panel : Component {
    // One entry per call, naming the form that ran and its value, so a comparison checks the
    // choice of form, the argument and the order of calls at once.
    std::vector<std::string> heard;

    void Watch() { heard.push_back("()"); }
    void Watch(int kind) { heard.push_back("int " + std::to_string(kind)); }
    // std::to_string writes six decimals, so 0.25f is heard as "float 0.250000".
    void Watch(float share) { heard.push_back("float " + std::to_string(share)); }
    void Watch(const std::string& name) { heard.push_back("string " + name); }
    void Only(int kind) { heard.push_back("only " + std::to_string(kind)); }

    // The casts pick one overload each, since &Panel::Watch alone is ambiguous; Only has a single
    // overload and needs none.
    static void registerType(TypeRegistry& registry) {
        registry.add<Panel>("Panel")
            .op("Watch", static_cast<void (Panel::*)()>(&Panel::Watch))
            .op("Watch", static_cast<void (Panel::*)(int)>(&Panel::Watch))
            .op("Watch", static_cast<void (Panel::*)(float)>(&Panel::Watch))
            .op("Watch", static_cast<void (Panel::*)(const std::string&)>(&Panel::Watch))
            .op("Only", &Panel::Only);
    }
};

// Without a form taking nothing or an int: a whole number goes to the float form.
struct SetGauge : Component {
    std::vector<std::string> heard;
    void Set(float value) { heard.push_back("float " + std::to_string(value)); }
    void Set(const std::string& name) { heard.push_back("string " + name); }

    // The registered name is "Gauge", not the C++ name, and bindings and log messages use the
    // registered one.
    static void registerType(TypeRegistry& registry) {
        registry.add<SetGauge>("Gauge")
            .op("Set", static_cast<void (SetGauge::*)(float)>(&SetGauge::Set))
            .op("Set", static_cast<void (SetGauge::*)(const std::string&)>(&SetGauge::Set));
    }
};

struct OperationFormsTest : ::testing::Test {
    Engine engine{{&Panel::registerType, &SetGauge::registerType}};
    World& world = *engine.world;
    // Bindings find this object by the name "Menu", which bound() writes as their target. Both
    // components sit on it, so one target serves either.
    GameObject& menu = world.createObject("Menu");
    Panel& panel = menu.addComponent<Panel>();
    SetGauge& gauge = menu.addComponent<SetGauge>();

    // Returns the message of the FieldError that reading the value raises. A read that passes
    // gives "no error", which matches none of the expected messages and so fails the test; other
    // exceptions go through to gtest.
    std::string readError(Component& widget, std::string_view field, const json& value) {
        try {
            readField(widget, field, value);
        } catch (const FieldError& e) {
            return e.what();
        }
        return "no error";
    }
};

// Leaves the "arg" key out altogether, which is how a binding says that it has no argument.
json bound(const std::string& component, const std::string& operation) {
    return {{"target", "Menu"}, {"component", component}, {"operation", operation}};
}
// The argument keeps its JSON kind, and that kind picks the form: 9 is a whole number, 0.5 a
// float, "cash" a string.
json bound(const std::string& component, const std::string& operation, const json& arg) {
    json binding = bound(component, operation);
    binding["arg"] = arg;
    return binding;
}

TEST_F(OperationFormsTest, TheArgumentPicksTheForm) {
    const TypeInfo& type = *panel.type();
    struct Case {
        OpArg arg;
        ArgKind form;
    };
    // Watch has both number forms, so 2 must reach the int form even though a float form could
    // take it as well.
    const Case cases[] = {
        {{}, ArgKind::None},
        {2, ArgKind::Int},
        {0.5f, ArgKind::Float},
        {std::string("cash"), ArgKind::String},
    };
    for (const Case& c : cases) {
        const OperationInfo* form = type.formFor("Watch", c.arg);
        ASSERT_NE(form, nullptr) << argKindName(c.form);
        EXPECT_EQ(form->arg, c.form);
    }
    EXPECT_EQ(type.formFor("Only", OpArg{}), nullptr) << "no form taking nothing";
    EXPECT_EQ(type.formFor("Only", 1.5f), nullptr) << "a float never becomes an int";
    EXPECT_EQ(gauge.type()->formFor("Set", 3)->arg, ArgKind::Float) << "a whole number passes for a float";
    EXPECT_EQ(gauge.type()->formFor("Set", OpArg{}), nullptr);
    // The kinds are listed in the order in which Panel registers them, joined by "or".
    EXPECT_EQ(type.argsOf("Watch"), "no argument or int or float or string");
    EXPECT_EQ(type.argsOf("Only"), "int");
}

TEST_F(OperationFormsTest, AFormRegisteredTwiceIsRefused) {
    // A registry of its own, so the extra forms do not touch the one the fixture's engine uses.
    TypeRegistry registry;
    auto builder = registry.add<Panel>("Panel").op("Only", &Panel::Only);
    EXPECT_THROW(builder.op("Only", &Panel::Only), std::logic_error);
    // A form is told apart by operation name and argument kind together, so "Only" may gain a form
    // taking nothing. The method behind it need not share the operation's name.
    EXPECT_NO_THROW(builder.op("Only", static_cast<void (Panel::*)()>(&Panel::Watch)));
}

TEST_F(OperationFormsTest, ACallByNameReachesTheFormOfItsArgument) {
    EXPECT_TRUE(world.call(panel, "Watch"));
    EXPECT_TRUE(world.call(panel, "Watch", 7));
    EXPECT_TRUE(world.call(panel, "Watch", 0.25f));
    EXPECT_TRUE(world.call(panel, "Watch", std::string("Ali")));
    EXPECT_TRUE(world.call(gauge, "Set", 2));
    EXPECT_EQ(panel.heard, (std::vector<std::string>{"()", "int 7", "float 0.250000", "string Ali"}));
    EXPECT_EQ(gauge.heard, (std::vector<std::string>{"float 2.000000"}));
    EXPECT_TRUE(world.log().lines().empty());

    EXPECT_FALSE(world.call(panel, "Only"));
    EXPECT_FALSE(world.call(gauge, "Set"));
    EXPECT_THAT(world.log().lines().at(0).text, HasSubstr("Panel.Only takes int, given none"));
    EXPECT_THAT(world.log().lines().at(1).text, HasSubstr("Gauge.Set takes float or string, given none"));
    // Still the four entries from before: a refused call returns false and logs a line, but runs
    // no form.
    EXPECT_EQ(panel.heard.size(), 4u);
}

TEST_F(OperationFormsTest, ADelayedCallTakesTheFormWithoutArgument) {
    // The 0.5f is the delay, not an argument: Panel hears "()" although it also has a float form.
    // Gauge has no form taking nothing, so its call ends as one log line.
    panel.invoke("Watch", 0.5f);
    gauge.invoke("Set", 0.5f);
    // Enough frames for the delay to pass; a call that repeated would leave more than one entry in
    // heard.
    for (int i = 0; i < 60; ++i) {
        world.frame();
    }
    EXPECT_EQ(panel.heard, (std::vector<std::string>{"()"}));
    EXPECT_TRUE(gauge.heard.empty());
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_THAT(world.log().lines().at(0).text, HasSubstr("Gauge: no operation \"Set\" to invoke"));
}

TEST_F(OperationFormsTest, ButtonBindingsPickTheFormByTheirArgument) {
    Button& button = world.createObject("Video").addComponent<Button>();
    // nlohmann reads this braced list as an array because its elements are objects, not pairs that
    // start with a string. The bindings run in this order on a click.
    const json bindings = {bound("Panel", "Watch"), bound("Panel", "Watch", 9), bound("Panel", "Watch", 0.5),
                           bound("Panel", "Watch", "cash"), bound("Gauge", "Set", 4)};
    readField(button, "onClick", bindings);
    button.click();
    EXPECT_EQ(panel.heard, (std::vector<std::string>{"()", "int 9", "float 0.500000", "string cash"}));
    EXPECT_EQ(gauge.heard, (std::vector<std::string>{"float 4.000000"}));
    // The binding without an argument must come back without an "arg" key, or the comparison
    // fails.
    EXPECT_EQ(button.type()->field("onClick")->write(button), bindings) << "written back as read";
}

TEST_F(OperationFormsTest, ASliderBindingWithoutArgumentTakesTheValueWhereAFormDoes) {
    Slider& slider = world.createObject("Slider").addComponent<Slider>();
    // The first binding has no argument, so the slider's value 0.75 fills the float form, ahead of
    // the form taking nothing. The second keeps its own 3, whatever the value is.
    readField(slider, "onValueChanged", {bound("Panel", "Watch"), bound("Panel", "Watch", 3)});
    slider.setValue(0.75f);
    EXPECT_EQ(panel.heard, (std::vector<std::string>{"float 0.750000", "int 3"}));
}

TEST_F(OperationFormsTest, ABindingNoFormFitsIsRejectedWithTheForms) {
    struct Case {
        json binding;
        const char* message;
    };
    // No argument is bent to fit: 1.5 is not cut down to an int, and true does not count as a
    // number. In the last message Watch is named once, though it has four forms.
    const Case cases[] = {
        {bound("Panel", "Only"), "Panel.Only takes int; give the binding an \"arg\""},
        {bound("Panel", "Only", 1.5), "Panel.Only takes int, found \"arg\": 1.5"},
        {bound("Gauge", "Set"), "Gauge.Set takes float or string; give the binding an \"arg\""},
        {bound("Gauge", "Set", true), "Gauge.Set takes float or string, found \"arg\": true"},
        {bound("Panel", "Watch", json::array({1})),
         "Panel.Watch takes no argument or int or float or string, found \"arg\": [1]"},
        {bound("Panel", "Nope"), "Panel has no operation \"Nope\" (its operations: Watch, Only)"},
    };
    Button& button = world.createObject("Video").addComponent<Button>();
    for (const Case& c : cases) {
        // json::array makes the one-element list explicit, since braces around a single json value
        // may be taken as a plain copy.
        EXPECT_THAT(readError(button, "onClick", json::array({c.binding})), HasSubstr(c.message))
            << c.binding;
    }
    // None of the six refused reads may leave a binding behind on the button they share.
    EXPECT_TRUE(button.bindings().empty());
}

} // namespace
} // namespace sw::test
