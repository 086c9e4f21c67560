#pragma once

#include "app/GameHost.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioStep.h"
#include "app/SoundMark.h"

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace sitework {

// What a scenario run ends with; also the exit code of `sitework run`.
enum class ScenarioOutcome : int {
    Passed = 0,    // every expectation held
    Failed = 1,    // an expectation did not hold
    Malformed = 2, // a line could not be read (nothing ran), or bad usage
    Broken = 3,    // a step could not be carried out: a scene that does not load, an unknown object path, ...
};

// A step that cannot be carried out; the run stops at it.
class ScenarioRuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a run prints: `out` for what the scenario prints and (verbose) echoes, `err` for failures.
struct ScenarioOutput {
    std::ostream& out;
    std::ostream& err;
    bool verbose = false;
};

// Plays one parsed scenario on a game host, step by step. A failed expectation is reported and the run goes
// on; a step that cannot be carried out stops it.
class ScenarioRunner {
public:
    ScenarioRunner(GameHost& host, const ScenarioCommands& commands, ScenarioOutput output);

    ScenarioOutcome run(const Scenario& scenario);

    // Parses every file first (a malformed one runs nothing), then runs each in a freshly started program on
    // the same data folder. Returns the worst outcome.
    static ScenarioOutcome runFiles(const std::vector<std::filesystem::path>& files,
                                    const GameHostOptions& options, ScenarioOutput output);

    // --- for the commands ---
    GameHost& host() { return host_; }
    sw::World& world() { return host_.world(); }
    std::ostream& out() { return output_.out; }
    // Echoes a line of what happened, in verbose runs.
    void note(const std::string& what);
    // A path written in the scenario, relative to the scenario file's folder.
    std::filesystem::path resolve(const std::string& path) const;

    // Objects by path "Root/Child" from a root of a loaded scene (the active scene first, then the others,
    // then the objects kept across loads), active or not; "Name[i]" is the i-th (from 0) of that name. The
    // first throws ScenarioRuntimeError when there is none.
    sw::GameObject& object(const std::string& path);
    sw::GameObject* findObject(const std::string& path);
    // How many objects the last name of the path matches, under the object the rest leads to.
    int countObjects(const std::string& path);
    const sw::TypeInfo& type(const std::string& name);
    sw::Component& component(sw::GameObject& object, const std::string& type);
    // The first component of the type on an object that is active in the hierarchy.
    sw::Component& instance(const std::string& type);
    // The object's first component of the engine class T (a widget), named `kind` in messages.
    template <class T>
    T& engineComponent(const std::string& path, const std::string& kind);

    // One-shot counts since `mark-sounds`.
    SoundMark& soundMark() { return soundMark_; }

    // Runs whole frames; a tapped key goes up after the first of them.
    void advance(int frames);
    void tapKey(const std::string& key);

    // Reports "FILE:LINE: expected <expected>, found <found>" unless `held`.
    void expect(bool held, const std::string& expected, const std::string& found);
    [[noreturn]] void fail(const std::string& message);

private:
    void runStep(const ScenarioStep& step);
    std::string where() const;
    // " (VALUE = 5)" after a message from inside a block, so the failing round shows.
    static std::string roundOf(const ScenarioStep& step);

    GameHost& host_;
    const ScenarioCommands& commands_;
    ScenarioOutput output_;
    const Scenario* scenario_ = nullptr;
    const ScenarioStep* step_ = nullptr;
    std::vector<std::string> taps_;
    SoundMark soundMark_;
    int expectations_ = 0;
    int failures_ = 0;
};

template <class T>
T& ScenarioRunner::engineComponent(const std::string& path, const std::string& kind) {
    T* found = object(path).getComponent<T>();
    if (!found) {
        fail(path + " has no " + kind);
    }
    return *found;
}

} // namespace sitework
