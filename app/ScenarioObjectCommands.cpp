// Scenario commands that reach into objects by name: call operations, set fields and statics, move objects.
#include "app/ScenarioCalls.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioRefs.h"
#include "app/ScenarioRunner.h"
#include "platform/FieldCodec.h"
#include "platform/TypeRegistry.h"

#include <fmt/format.h>

namespace sitework {

namespace {

using P = ScenarioParam;

// Resolves the arguments in order: object by path, component by type name, field by name, then the
// JSON value. ScenarioRefs is handed to the field along with the value, so the field can use the
// runner while reading it.
void setField(ScenarioRunner& runner, const ScenarioStep& step) {
    sw::Component& target = runner.component(runner.object(step.text(0)), step.text(1));
    const sw::FieldInfo* field = target.type()->field(step.text(2));
    // The code below uses the pointer without another test, so it relies on fail not returning.
    if (!field) {
        runner.fail(step.text(1) + " has no field \"" + step.text(2) + "\"");
    }
    try {
        field->read(target, step.json(3), ScenarioRefs(runner));
    } catch (const sw::FieldError& e) {
        // A FieldError is reported through the runner with the type and field in front, so the
        // message names what was being set.
        runner.fail(step.text(1) + "." + step.text(2) + ": " + e.what());
    }
}

// Works like setField but starts from a type name, so the step names no object. The test for a
// missing variable again relies on fail to leave the function.
void setStatic(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::StaticInfo* variable = runner.type(step.text(0)).staticVar(step.text(1));
    if (!variable) {
        runner.fail(step.text(0) + " has no static \"" + step.text(1) + "\"");
    }
    try {
        variable->set(step.json(2), ScenarioRefs(runner));
    } catch (const sw::FieldError& e) {
        runner.fail(step.text(0) + "." + step.text(1) + ": " + e.what());
    }
}

void move(ScenarioRunner& runner, const ScenarioStep& step) {
    sw::Transform& transform = runner.object(step.text(0)).transform();
    transform.setPosition({step.number(1), step.number(2), step.number(3)});
    // Arguments are filled from left to right, so comparing the first angle with the last is
    // enough. With one or two angles, argument 4 is there and argument 6 is not, which fails; none
    // or all three pass.
    if (step.has(4) != step.has(6)) {
        runner.fail("give a rotation as all three angles RX RY RZ");
    }
    if (step.has(4)) {
        transform.setEulerAngles({step.number(4), step.number(5), step.number(6)});
    }
}

} // namespace

void addObjectCommands(ScenarioCommands& commands) {
    // Names only a type and leaves it to the runner to supply the instance; call-on below takes a
    // path as well, for when a particular object is meant.
    commands.add("call", {P::word("TYPE"), P::word("OPERATION"), P::value("ARG").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     ScenarioCalls(r).call(r.instance(s.text(0)), s.text(1), s.operationArg(2));
                 });
    commands.add(
        "call-on", {P::word("PATH"), P::word("TYPE"), P::word("OPERATION"), P::value("ARG").orNothing()},
        [](ScenarioRunner& r, const ScenarioStep& s) {
            ScenarioCalls(r).call(r.component(r.object(s.text(0)), s.text(1)), s.text(2), s.operationArg(3));
        });
    // Unlike the two commands above, this one takes a list of arguments, so 3 "a" true arrives as
    // the array [3, "a", true]. With no arguments the step holds no value at index 2, and an empty
    // array is passed instead.
    commands.add("call-static", {P::word("TYPE"), P::word("OPERATION"), P::values("ARG...").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     ScenarioCalls(r).callStatic(s.text(0), s.text(1),
                                                 s.has(2) ? s.json(2) : nlohmann::json::array());
                 });
    commands.add("set", {P::word("PATH"), P::word("TYPE"), P::word("FIELD"), P::json("VALUE")}, setField);
    commands.add("set-static", {P::word("TYPE"), P::word("NAME"), P::json("VALUE")}, setStatic);
    // Acts on the whole object, while set-enabled below acts on a single component of it.
    commands.add("set-active", {P::word("PATH"), P::boolean("ACTIVE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.object(s.text(0)).setActive(s.flag(1)); });
    commands.add("set-enabled", {P::word("PATH"), P::word("TYPE"), P::boolean("ENABLED")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     r.component(r.object(s.text(0)), s.text(1)).setEnabled(s.flag(2));
                 });
    commands.add("destroy", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().destroy(r.object(s.text(0))); });
    // Each angle is optional on its own here, since a parameter list cannot say "all or none";
    // move checks that rule.
    commands.add("move",
                 {P::word("PATH"), P::number("X"), P::number("Y"), P::number("Z"),
                  P::number("RX").orNothing(), P::number("RY").orNothing(), P::number("RZ").orNothing()},
                 move);
}

} // namespace sitework
