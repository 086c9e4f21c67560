/*
 * Plays parsed scenarios on a game host and finds the objects their steps name. runFiles parses
 * the files, then gives each scenario its own host and runner; run passes the steps in order to
 * runStep, which looks up the command and calls it with this runner. The command then comes back
 * through the lookups, advance and expect. scenario_ and step_ point into the scenario being
 * played, so that messages can name file and line. An exception stops the run, while a failed
 * expect is only counted.
 */
#include "app/ScenarioRunner.h"

#include "app/ScenarioParser.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <optional>
#include <ostream>

namespace sitework {

ScenarioRunner::ScenarioRunner(GameHost& host, const ScenarioCommands& commands, ScenarioOutput output)
    : host_(host)
    , commands_(commands)
    , output_(output) {}

ScenarioOutcome ScenarioRunner::runFiles(const std::vector<std::filesystem::path>& files,
                                         const GameHostOptions& options, ScenarioOutput output) {
    const ScenarioCommands commands = ScenarioCommands::standard();
    const ScenarioParser parser(commands);
    std::vector<Scenario> scenarios;
    bool malformed = false;
    for (const auto& file : files) {
        try {
            scenarios.push_back(parser.parseFile(file));
        } catch (const ScenarioError& e) {
            output.err << e.what() << '\n';
            // Parsing goes on after a malformed file, so one call reports the errors of every
            // file.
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
        // The enum values rise with severity, so max keeps the worst: Passed (0), Failed (1),
        // Passed (0) ends as Failed.
        worst = std::max(worst, outcome);
        // The host quits even after a broken run. A failed save lifts the result to Broken
        // although the scenario may already have printed PASS.
        if (!host.quit()) {
            output.err << scenario.file.string() << ": error: the settings could not be saved at quit\n";
            worst = std::max(worst, ScenarioOutcome::Broken);
        }
    }
    return worst;
}

ScenarioOutcome ScenarioRunner::run(const Scenario& scenario) {
    // Only the address is kept, so the scenario has to outlive the run.
    scenario_ = &scenario;
    expectations_ = 0;
    failures_ = 0;
    const std::string name = scenario.file.string();
    for (const ScenarioStep& step : scenario.steps) {
        try {
            runStep(step);
        } catch (const std::exception& e) {
            // The remaining steps are skipped, and the BROKEN line takes the place of PASS or
            // FAIL.
            output_.err << where() << ": error: " << e.what() << roundOf(step) << '\n';
            output_.out << "BROKEN " << name << " at line " << step.line << '\n';
            return ScenarioOutcome::Broken;
        }
    }
    // With no current step, where() gives the file name alone.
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
    step_ = &step;
    const ScenarioCommand* command = commands_.find(step.command);
    if (!command) {
        // fail always throws, so command is not null below.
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
    // The scenario's folder is only known once run has set scenario_; until then a relative path
    // stays as written.
    if (written.is_absolute() || !scenario_) {
        return written;
    }
    return scenario_->file.parent_path() / written;
}

namespace {

// One name of a path, "Blip(Clone)" or "Blip(Clone)[1]": the second of that name.
struct PathStep {
    std::string name;
    int index = -1; // -1: whichever of that name leads on
};

// Splits "Root/Blip[1]" into Root with index -1 and Blip with index 1. An empty name, as in "",
// "/Root", "Root/" or "Root//Blip", gives nullopt, which the lookups treat as no match.
std::optional<std::vector<PathStep>> splitPath(const std::string& path) {
    std::vector<PathStep> steps;
    std::size_t from = 0;
    while (true) {
        const auto slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        PathStep step;
        const auto open = name.rfind('[');
        // There must be at least one digit between the brackets. In "Blip[1]" the bracket is at 4
        // and the size is 7, so 6 < 7 holds; "Blip[]" has size 6 and stays a plain name, as does
        // "Blip[x]".
        if (name.ends_with(']') && open != std::string::npos && open + 2 < name.size() &&
            std::all_of(name.begin() + static_cast<long>(open) + 1, name.end() - 1,
                        [](unsigned char c) { return std::isdigit(c); })) {
            step.index = std::stoi(name.substr(open + 1));
            name.resize(open);
        }
        if (name.empty()) {
            return std::nullopt;
        }
        step.name = std::move(name);
        steps.push_back(std::move(step));
        if (slash == std::string::npos) {
            return steps;
        }
        from = slash + 1;
    }
}

// Objects being destroyed are left out, so they take no index and are not counted: with three
// Blips of which the first is being destroyed, "Blip[0]" is the second.
std::vector<sw::GameObject*> named(const std::vector<sw::GameObject*>& among, const std::string& name) {
    std::vector<sw::GameObject*> matches;
    for (sw::GameObject* object : among) {
        if (object->name() == name && !object->destroying()) {
            matches.push_back(object);
        }
    }
    return matches;
}

std::vector<sw::GameObject*> childrenOf(const sw::GameObject& object) {
    std::vector<sw::GameObject*> children;
    for (const sw::Transform* child : object.transform().children()) {
        children.push_back(&child->gameObject());
    }
    return children;
}

// Depth first: a name without an index tries each object of that name until the rest of the path is found.
sw::GameObject* walk(const std::vector<sw::GameObject*>& among, const std::vector<PathStep>& steps,
                     std::size_t at) {
    std::vector<sw::GameObject*> matches = named(among, steps[at].name);
    if (steps[at].index >= 0) {
        const auto index = static_cast<std::size_t>(steps[at].index);
        // An index past the last match leaves the list empty, so this branch ends in null and the
        // caller tries its next match.
        matches = index < matches.size() ? std::vector{matches[index]} : std::vector<sw::GameObject*>{};
    }
    for (sw::GameObject* match : matches) {
        if (at + 1 == steps.size()) {
            return match;
        }
        // If two roots are named Box and only the second has a Lid, "Box/Lid" fails under the
        // first and goes on to the second, while "Box[0]/Lid" finds nothing.
        if (sw::GameObject* found = walk(childrenOf(*match), steps, at + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::vector<sw::GameObject*> ScenarioRunner::roots() {
    sw::SceneManager& scenes = world().scenes();
    std::vector<const sw::Scene*> order;
    if (scenes.activeScene()) {
        order.push_back(scenes.activeScene());
    }
    for (const auto& scene : scenes.loadedScenes()) {
        // The active scene is already at the front and would otherwise be listed twice, doubling
        // its objects in counts and indexes.
        if (scene.get() != scenes.activeScene()) {
            order.push_back(scene.get());
        }
    }
    // The order matters because walk returns the first match: an object in a loaded scene wins
    // over a kept one of the same path.
    order.push_back(&scenes.keptScene());
    std::vector<sw::GameObject*> all;
    for (const sw::Scene* scene : order) {
        all.insert(all.end(), scene->roots().begin(), scene->roots().end());
    }
    return all;
}

sw::GameObject* ScenarioRunner::findObject(const std::string& path) {
    const auto steps = splitPath(path);
    return steps ? walk(roots(), *steps, 0) : nullptr;
}

int ScenarioRunner::countObjects(const std::string& path) {
    auto steps = splitPath(path);
    if (!steps) {
        return 0;
    }
    // Only the name is kept, so an index on the last part has no effect: "Root/Blip[1]" counts all
    // the Blips under Root.
    const std::string last = steps->back().name;
    steps->pop_back();
    if (steps->empty()) {
        return static_cast<int>(named(roots(), last).size());
    }
    const sw::GameObject* parent = walk(roots(), *steps, 0);
    return parent ? static_cast<int>(named(childrenOf(*parent), last).size()) : 0;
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
    // Checked first so that a misspelled type is reported as unknown, not as missing from the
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
        // exchange empties taps_ as it hands over the keys, so they are released once. With
        // advance(3) a tapped key is down in frame 1 and up in frames 2 and 3; with advance(0) it
        // stays down until a later advance.
        for (const std::string& key : std::exchange(taps_, {})) {
            world().input().release(key);
        }
    }
}

void ScenarioRunner::tapKey(const std::string& key) {
    world().input().press(key);
    taps_.push_back(key);
}

void ScenarioRunner::expect(bool held, const std::string& expected, const std::string& found) {
    // Counted whether it holds or not, since the summary gives failures out of this total.
    ++expectations_;
    if (held) {
        return;
    }
    ++failures_;
    // Reads step_, so expect may only be called while a step is running.
    output_.err << where() << ": expected " << expected << ", found " << found << roundOf(*step_) << '\n';
}

void ScenarioRunner::fail(const std::string& message) {
    throw ScenarioRuntimeError(message);
}

} // namespace sitework
