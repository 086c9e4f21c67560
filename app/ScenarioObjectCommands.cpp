// Scenario commands that reach into objects by name: call operations, set fields and statics, move objects.
#include "app/ScenarioCommands.h"
#include "app/ScenarioRefs.h"
#include "app/ScenarioRunner.h"
#include "platform/FieldCodec.h"

#include <fmt/format.h>

namespace sitework {

namespace {

using P = ScenarioParam;

sw::ArgKind kindOf(const sw::OpArg& arg) {
    switch (arg.index()) {
    case 1:
        return sw::ArgKind::Int;
    case 2:
        return sw::ArgKind::Float;
    case 3:
        return sw::ArgKind::String;
    default:
        return sw::ArgKind::None;
    }
}

// A whole number passes for a float argument, as in a button binding.
bool fits(sw::ArgKind wanted, sw::ArgKind given) {
    return wanted == given || (wanted == sw::ArgKind::Float && given == sw::ArgKind::Int);
}

void callOn(ScenarioRunner& runner, sw::Component& target, const std::string& name, const sw::OpArg& arg) {
    const sw::OperationInfo* operation = target.type()->operation(name);
    if (!operation) {
        runner.fail(target.typeName() + " has no operation \"" + name + "\"");
    }
    if (!fits(operation->arg, kindOf(arg))) {
        runner.fail(fmt::format("{}.{} takes {}, given {}", target.typeName(), name,
                                sw::argKindName(operation->arg), sw::argKindName(kindOf(arg))));
    }
    runner.note(fmt::format("calling {}.{} on {}", target.typeName(), name, target.gameObject().path()));
    runner.world().call(target, *operation, arg);
}

void setField(ScenarioRunner& runner, const ScenarioStep& step) {
    sw::Component& target = runner.component(runner.object(step.text(0)), step.text(1));
    const sw::FieldInfo* field = target.type()->field(step.text(2));
    if (!field) {
        runner.fail(step.text(1) + " has no field \"" + step.text(2) + "\"");
    }
    try {
        field->read(target, step.json(3), ScenarioRefs(runner));
    } catch (const sw::FieldError& e) {
        runner.fail(step.text(1) + "." + step.text(2) + ": " + e.what());
    }
}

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
    if (step.has(4) != step.has(6)) {
        runner.fail("give a rotation as all three angles RX RY RZ");
    }
    if (step.has(4)) {
        transform.setEulerAngles({step.number(4), step.number(5), step.number(6)});
    }
}

} // namespace

void addObjectCommands(ScenarioCommands& commands) {
    commands.add("call", {P::word("TYPE"), P::word("OPERATION"), P::value("ARG").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     callOn(r, r.instance(s.text(0)), s.text(1), s.operationArg(2));
                 });
    commands.add("call-on",
                 {P::word("PATH"), P::word("TYPE"), P::word("OPERATION"), P::value("ARG").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     callOn(r, r.component(r.object(s.text(0)), s.text(1)), s.text(2), s.operationArg(3));
                 });
    commands.add("set", {P::word("PATH"), P::word("TYPE"), P::word("FIELD"), P::json("VALUE")}, setField);
    commands.add("set-static", {P::word("TYPE"), P::word("NAME"), P::json("VALUE")}, setStatic);
    commands.add("set-active", {P::word("PATH"), P::boolean("ACTIVE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.object(s.text(0)).setActive(s.flag(1)); });
    commands.add("set-enabled", {P::word("PATH"), P::word("TYPE"), P::boolean("ENABLED")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     r.component(r.object(s.text(0)), s.text(1)).setEnabled(s.flag(2));
                 });
    commands.add("destroy", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().destroy(r.object(s.text(0))); });
    commands.add("move",
                 {P::word("PATH"), P::number("X"), P::number("Y"), P::number("Z"),
                  P::number("RX").orNothing(), P::number("RY").orNothing(), P::number("RZ").orNothing()},
                 move);
}

} // namespace sitework
