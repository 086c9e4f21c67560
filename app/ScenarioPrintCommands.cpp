// Scenario commands that print to stdout, for whoever writes or debugs a scenario.
#include "app/JsonMatch.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"
#include "app/ScenePrinter.h"

#include <ostream>

namespace sitework {

namespace {

using P = ScenarioParam;

// Gives the text put before a logged line; levels other than Warning and Error get none, so their
// lines start with just "log: ".
const char* levelName(sw::Log::Level level) {
    switch (level) {
    case sw::Log::Level::Warning:
        return "warning: ";
    case sw::Log::Level::Error:
        return "error: ";
    default:
        return "";
    }
}

void printLog(ScenarioRunner& runner, const ScenarioStep&) {
    for (const sw::Log::Line& line : runner.world().log().lines()) {
        runner.out() << "log: " << levelName(line.level) << line.text << '\n';
    }
}

// Lists the same log that clear-calls empties, so the two together narrow the output to calls made
// since the last clear.
void printCalls(ScenarioRunner& runner, const ScenarioStep&) {
    for (const std::string& line : runner.host().services().log().lines()) {
        runner.out() << "call: " << line << '\n';
    }
}

void printStatics(ScenarioRunner& runner, const ScenarioStep& step) {
    // An unknown type name throws here, before anything is printed, and the run ends as Broken.
    const sw::TypeInfo& type = runner.type(step.text(0));
    for (const sw::StaticInfo& variable : type.statics) {
        // The getter is called for each line, so the value shown is the one held when this step
        // runs.
        runner.out() << type.name << "." << variable.name << ": " << showJson(variable.get()) << '\n';
    }
}

} // namespace

void addPrintCommands(ScenarioCommands& commands) {
    commands.add("echo", {P::word("TEXT")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.out() << s.text(0) << '\n'; });
    commands.add("print-scene", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        ScenePrinter(r.out()).printScenes(r.world());
    });
    commands.add("print", {P::word("PATH")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        // A path that matches nothing throws instead of printing an empty result.
        ScenePrinter(r.out()).printObject(r.object(s.text(0)));
    });
    commands.add("print-statics", {P::word("TYPE")}, printStatics);
    commands.add("print-log", {}, printLog);
    commands.add("print-calls", {}, printCalls);
}

} // namespace sitework
