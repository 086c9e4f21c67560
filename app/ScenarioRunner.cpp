/*
 * Runs parsed scenarios against a game host and turns what happens into an outcome. Each step is
 * looked up in the command table, and its handler calls back into the runner to find objects, run
 * frames and check expectations. Failed expectations are only counted, while an exception ends the
 * scenario. The current scenario and step are kept as pointers so that messages can name the file
 * and line.
 */
#include "app/ScenarioRunner.h"

#include "app/ObjectPaths.h"
#include "app/ScenarioParser.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>

namespace sitework {

ScenarioRunner::ScenarioRunner(GameHost& host, const ScenarioCommands& commands, ScenarioOutput output)
    : host_(host)
    , commands_(commands)
    , output_(output) {}

ScenarioOutcome ScenarioRunner::runFiles(const std::vector<std::filesystem::path>& files,
                                         const GameHostOptions& options, ScenarioOutput output) {
    // Declared before the parser and the runners, which hold references to it.
    const ScenarioCommands commands = ScenarioCommands::standard();
    const ScenarioParser parser(commands);
    std::vector<Scenario> scenarios;
    bool malformed = false;
    for (const auto& file : files) {
        try {
            scenarios.push_back(parser.parseFile(file));
        } catch (const ScenarioError& e) {
            output.err << e.what() << '\n';
            // Parsing goes on after a malformed file, so one call reports the errors of all files
            // before it gives up.
            malformed = true;
        }
    }
    if (malformed) {
        return ScenarioOutcome::Malformed;
    }
    ScenarioOutcome worst = ScenarioOutcome::Passed;
    for (const Scenario& scenario : scenarios) {
        GameHostOptions hostOptions = options;
        hostOptions.logEcho = output.verbose ? &output.out : nullptr;
        GameHost host(hostOptions);
        const ScenarioOutcome outcome = ScenarioRunner(host, commands, output).run(scenario);
        // Taking the larger value works because the outcomes are numbered by severity: Failed (1)
        // then Broken (3) gives Broken. A new outcome must keep that order.
        worst = std::max(worst, outcome);
        // The host quits after a broken run as well. Settings that cannot be saved turn even a
        // passed scenario into Broken.
        if (!host.quit()) {
            output.err << scenario.file.string() << ": error: the settings could not be saved at quit\n";
            worst = std::max(worst, ScenarioOutcome::Broken);
        }
    }
    return worst;
}

ScenarioOutcome ScenarioRunner::run(const Scenario& scenario) {
    scenario_ = &scenario;
    expectations_ = 0;
    failures_ = 0;
    const std::string name = scenario.file.string();
    for (const ScenarioStep& step : scenario.steps) {
        try {
            runStep(step);
        } catch (const std::exception& e) {
            output_.err << where() << ": error: " << e.what() << roundOf(step) << '\n';
            output_.out << "BROKEN " << name << " at line " << step.line << '\n';
            return ScenarioOutcome::Broken;
        }
    }
    // The steps are gone through; where() now names the file alone.
    step_ = nullptr;
    if (failures_ > 0) {
        output_.out << fmt::format("FAIL {} ({} of {} expectations failed)\n", name, failures_,
                                   expectations_);
        return ScenarioOutcome::Failed;
    }
    output_.out << fmt::format("PASS {} ({} expectations)\n", name, expectations_);
    return ScenarioOutcome::Passed;
}

void ScenarioRunner::runStep(const ScenarioStep& step) {
    // Set before the lookup, so that an unknown command is reported with its own line.
    step_ = &step;
    const ScenarioCommand* command = commands_.find(step.command);
    if (!command) {
        // fail() does not return, so `command` is not null below. The other lookups here rely on
        // the same.
        fail("unknown command \"" + step.command + "\"");
    }
    // An echo shows itself.
    if (output_.verbose && step.command != "echo") {
        output_.out << "> " << step.source << '\n';
    }
    command->run(*this, step);
}

std::string ScenarioRunner::where() const {
    const std::string file = scenario_ ? scenario_->file.string() : "scenario";
    return step_ ? file + ":" + std::to_string(step_->line) : file;
}

std::string ScenarioRunner::roundOf(const ScenarioStep& step) {
    return step.context.empty() ? "" : " (" + step.context + ")";
}

void ScenarioRunner::note(const std::string& what) {
    if (output_.verbose) {
        output_.out << "  " << what << '\n';
    }
}

std::filesystem::path ScenarioRunner::resolve(const std::string& path) const {
    const std::filesystem::path written(path);
    if (written.is_absolute() || !scenario_) {
        return written;
    }
    return scenario_->file.parent_path() / written;
}

sw::GameObject* ScenarioRunner::findObject(const std::string& path) {
    return ObjectPaths(world().scenes()).find(path);
}

int ScenarioRunner::countObjects(const std::string& path) {
    return ObjectPaths(world().scenes()).count(path);
}

sw::GameObject& ScenarioRunner::object(const std::string& path) {
    sw::GameObject* found = findObject(path);
    if (!found) {
        fail("no object \"" + path + "\" in the loaded scenes");
    }
    return *found;
}

const sw::TypeInfo& ScenarioRunner::type(const std::string& name) {
    const sw::TypeInfo* info = host_.registry().find(name);
    if (!info) {
        fail("no component type \"" + name + "\"");
    }
    return *info;
}

sw::Component& ScenarioRunner::component(sw::GameObject& object, const std::string& typeName) {
    // Called only for its check: a mistyped type is reported as unknown, not as missing from this
    // object.
    type(typeName);
    sw::Component* found = object.getComponent(typeName);
    if (!found) {
        fail(object.path() + " has no " + typeName);
    }
    return *found;
}

sw::Component& ScenarioRunner::instance(const std::string& typeName) {
    type(typeName);
    // With several matches, the order of the world's object list decides which one is returned.
    for (const auto& object : world().objects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        if (sw::Component* found = object->getComponent(typeName)) {
            return *found;
        }
    }
    fail("no " + typeName + " on an active object");
}

void ScenarioRunner::advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        world().frame();
        // The exchange empties the list as it is read, so the keys go up once, after the first
        // frame. With a tap and advance(3), the key is down for frame 1 and up for 2 and 3;
        // advance(0) leaves it down until a later call.
        for (const std::string& key : std::exchange(taps_, {})) {
            world().input().release(key);
        }
    }
}

// Only presses the key. The release is left to advance(), so the game gets a whole frame with the
// key down.
void ScenarioRunner::tapKey(const std::string& key) {
    world().input().press(key);
    taps_.push_back(key);
}

// Must be called while a step runs, since a failure reads `step_`. It returns either way: three
// checks with one false end as "1 of 3 expectations failed".
void ScenarioRunner::expect(bool held, const std::string& expected, const std::string& found) {
    ++expectations_;
    if (held) {
        return;
    }
    ++failures_;
    output_.err << where() << ": expected " << expected << ", found " << found << roundOf(*step_) << '\n';
}

void ScenarioRunner::fail(const std::string& message) {
    // The message carries no position; run() adds the file, line and block round when it catches
    // this.
    throw ScenarioRuntimeError(message);
}

} // namespace sitework
