// Scenario commands for scenes, time, settings and the program's life: load, frames, restart, ...
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"
#include "platform/SceneLoader.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace sitework {

namespace {

using P = ScenarioParam;

// flag() is false for a keyword that was left out, so `load yard` replaces the loaded scenes and
// `load yard additive` adds to them.
sw::LoadMode modeOf(const ScenarioStep& step, std::size_t i) {
    return step.flag(i) ? sw::LoadMode::Additive : sw::LoadMode::Single;
}

// The scene manager only logs a file that does not load; the scenario stops on it, so read it once first.
void checkLoads(ScenarioRunner& runner, const std::string& scene, const std::filesystem::path& file) {
    try {
        // The result is dropped: the read is done only for the exception it throws on a bad file,
        // whose text then reaches the scenario's failure message.
        sw::SceneLoader(runner.world()).read(file);
    } catch (const std::exception& e) {
        runner.fail("scene \"" + scene + "\" does not load: " + e.what());
    }
}

// Carries the load out at once, as before a first frame, so the next step sees the scene.
void finishLoad(ScenarioRunner& runner, const std::string& scene, sw::LoadMode mode) {
    sw::SceneManager& scenes = runner.world().scenes();
    scenes.processRequests();
    // The two modes are checked differently. A single load must have made the scene the active
    // one; an additive load only has to put it among the loaded scenes, as another scene may stay
    // active. Both go by name, so the caller must pass the name the scene manager gives the scene.
    const bool loaded = mode == sw::LoadMode::Single
                            ? scenes.activeScene() && scenes.activeScene()->name() == scene
                            : scenes.sceneByName(scene) != nullptr;
    if (!loaded) {
        runner.fail("scene \"" + scene + "\" was not loaded");
    }
    runner.note(fmt::format("scene \"{}\" loaded{}; active scene \"{}\"", scene,
                            mode == sw::LoadMode::Additive ? " additively" : "",
                            scenes.activeScene()->name()));
}

// The order matters: find the entry, prove that its file reads, request the load, then carry it
// out and check it. A step that fails early has not yet touched the loaded scenes.
void load(ScenarioRunner& runner, const ScenarioStep& step) {
    const std::string& scene = step.text(0);
    const sw::BuildEntry* entry = runner.world().scenes().buildList().find(scene);
    // The entry is dereferenced right after this, so the code counts on fail() not returning. The
    // other checks in these commands count on it too.
    if (!entry) {
        runner.fail("scene \"" + scene + "\" is not in the build list");
    }
    checkLoads(runner, scene, entry->file);
    runner.world().scenes().loadScene(scene, modeOf(step, 1));
    finishLoad(runner, scene, modeOf(step, 1));
}

// The scene's name is its build-list name when the file is listed there, else the file's stem.
std::string sceneNameOf(ScenarioRunner& runner, const std::filesystem::path& file) {
    for (const sw::BuildEntry& entry : runner.world().scenes().buildList().entries()) {
        std::error_code ec;
        // Compares the files themselves, not the spelling of their paths, so a relative path or a
        // symbolic link still finds its entry. With the error code, an entry whose file is missing
        // counts as no match instead of throwing and ending the search.
        if (std::filesystem::equivalent(entry.file, file, ec)) {
            return entry.name;
        }
    }
    // An unlisted scenes/yard.json is called "yard".
    return file.stem().string();
}

void loadFile(ScenarioRunner& runner, const ScenarioStep& step) {
    const std::filesystem::path file = runner.resolve(step.text(0));
    // Also turns down a directory, which exists but cannot be read as a scene.
    if (!std::filesystem::is_regular_file(file)) {
        runner.fail("no scene file " + file.string());
    }
    // Worked out before the load because finishLoad looks the scene up by this name.
    const std::string scene = sceneNameOf(runner, file);
    checkLoads(runner, scene, file);
    runner.world().scenes().loadSceneFile(file, modeOf(step, 1));
    finishLoad(runner, scene, modeOf(step, 1));
}

void buildList(ScenarioRunner& runner, const ScenarioStep& step) {
    try {
        // The file is read in full before the host gets the list, so one that fails to read leaves
        // the current build list in place.
        runner.host().setBuildList(sw::BuildList::read(runner.resolve(step.text(0))));
    } catch (const sw::SceneError& e) {
        runner.fail(e.what());
    }
}

// Only switches between scenes that are already loaded; it never loads one.
void activeScene(ScenarioRunner& runner, const ScenarioStep& step) {
    sw::Scene* scene = runner.world().scenes().sceneByName(step.text(0));
    if (!scene) {
        runner.fail("scene \"" + step.text(0) + "\" is not loaded");
    }
    runner.world().scenes().setActiveScene(*scene);
}

void advanceFrames(ScenarioRunner& runner, int frames) {
    // Reached by `seconds` as well: -1 s at 0.02 s a frame arrives here as -50 frames. Zero is
    // allowed and just notes the current time.
    if (frames < 0) {
        runner.fail("cannot go back in time");
    }
    runner.advance(frames);
    const sw::Time& time = runner.world().time();
    runner.note(fmt::format("frame {}, game time {:.3f} s", time.frameCount(), time.time()));
}

// Frames until N more physics steps have run: the first frame after a `move` may run none.
void advancePhysicsSteps(ScenarioRunner& runner, const ScenarioStep& step) {
    // Bounds the loop below, since a very small time scale can make physics steps so rare that the
    // wait would seem endless.
    constexpr int maxFrames = 1000000;
    if (step.integer(0) < 1) {
        runner.fail("physics-steps counts at least one step");
    }
    const sw::Time& time = runner.world().time();
    // With game time standing still the step count would never rise, and the loop would run all
    // its frames before failing.
    if (time.scale() <= 0.0f) {
        runner.fail("no physics step runs at time scale 0");
    }
    // The target is a total, not a countdown: at step 40, `physics-steps 3` waits for 43. The
    // check for at least one step above also keeps a negative number from wrapping to a huge
    // unsigned one.
    const std::uint64_t until = time.fixedStepCount() + static_cast<std::uint64_t>(step.integer(0));
    // Whole frames only, so a frame that runs several physics steps can carry the count past the
    // target. The note therefore gives the count actually reached.
    for (int frames = 0; time.fixedStepCount() < until; ++frames) {
        if (frames == maxFrames) {
            runner.fail(fmt::format("{} physics steps take more than {} frames", step.integer(0), maxFrames));
        }
        runner.advance(1);
    }
    runner.note(fmt::format("frame {}, physics step {}, game time {:.3f} s", time.frameCount(),
                            time.fixedStepCount(), time.time()));
}

// Real (unscaled) seconds, rounded to whole frames: the game's clock follows the time scale.
void advanceSeconds(ScenarioRunner& runner, const ScenarioStep& step) {
    const double frames = std::round(step.number(0) / runner.world().time().frameTime());
    // Must come before the casts below: converting a double too large for an int is undefined
    // behaviour.
    if (frames > std::numeric_limits<int>::max()) {
        runner.fail(fmt::format("{} s are too many frames", step.number(0)));
    }
    // Any positive time runs at least one frame: 0.001 s at 0.02 s a frame rounds to 0 and is
    // raised to 1. Zero stays zero.
    advanceFrames(runner,
                  step.number(0) > 0.0f ? std::max(static_cast<int>(frames), 1) : static_cast<int>(frames));
}

void frameTime(ScenarioRunner& runner, const ScenarioStep& step) {
    // Zero must be refused, as advanceSeconds divides by the frame time.
    if (step.number(0) <= 0.0f) {
        runner.fail("a frame takes some time");
    }
    if (step.number(0) > sw::Time::maxFrameTime) {
        runner.fail(fmt::format("a frame takes at most {} s", sw::Time::maxFrameTime));
    }
    runner.host().setFrameTime(step.number(0));
}

void timeScale(ScenarioRunner& runner, const ScenarioStep& step) {
    // Zero is allowed and stops game time, while `frames` and `seconds` still run frames;
    // `physics-steps` refuses to run then.
    if (step.number(0) < 0.0f) {
        runner.fail("a time scale cannot be negative");
    }
    if (step.number(0) > sw::Time::maxScale) {
        runner.fail(fmt::format("a time scale is at most {}", sw::Time::maxScale));
    }
    runner.world().time().setScale(step.number(0));
}

void seed(ScenarioRunner& runner, const ScenarioStep& step) {
    // Checked before the cast, which would turn -1 into 4294967295.
    if (step.integer(0) < 0) {
        runner.fail("a seed cannot be negative");
    }
    runner.host().setSeed(static_cast<std::uint32_t>(step.integer(0)));
}

void restart(ScenarioRunner& runner, const ScenarioStep&) {
    runner.host().restart();
    // The mark refers to sound sources from before the restart. Once it is cleared, later counts
    // take in all the one-shots a source has played.
    runner.soundMark().clear();
    runner.note("the program restarted");
}

} // namespace

// Functions that take a runner and a step are registered as they are; lambdas adapt the rest. The
// keyword of `load` and `load-file` must stay the second parameter, because both read it as
// argument 1.
void addWorldCommands(ScenarioCommands& commands) {
    commands.add("load", {P::word("SCENE"), P::keyword("additive")}, load);
    commands.add("load-file", {P::word("FILE"), P::keyword("additive")}, loadFile);
    commands.add("build-list", {P::word("FILE")}, buildList);
    commands.add("active-scene", {P::word("SCENE")}, activeScene);

    commands.add("frames", {P::integer("N")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { advanceFrames(r, s.integer(0)); });
    commands.add("seconds", {P::number("SECONDS")}, advanceSeconds);
    commands.add("physics-steps", {P::integer("N")}, advancePhysicsSteps);
    commands.add("frametime", {P::number("SECONDS")}, frameTime);
    commands.add("timescale", {P::number("SCALE")}, timeScale);
    commands.add("seed", {P::integer("N")}, seed);
    commands.add("quality", {P::integer("LEVEL")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().setQualityLevel(s.integer(0)); });

    commands.add("setting-int", {P::word("KEY"), P::integer("VALUE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     r.world().settings().setInt(s.text(0), s.integer(1));
                 });
    // The value may be written without a decimal point, as number() takes an int as well as a
    // float.
    commands.add("setting-float", {P::word("KEY"), P::number("VALUE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     r.world().settings().setFloat(s.text(0), s.number(1));
                 });
    commands.add("clear-setting", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().settings().deleteKey(s.text(0)); });
    commands.add("clear-settings", {},
                 [](ScenarioRunner& r, const ScenarioStep&) { r.world().settings().deleteAll(); });

    commands.add("app-pause", {}, [](ScenarioRunner& r, const ScenarioStep&) { r.world().setPaused(true); });
    commands.add("app-resume", {},
                 [](ScenarioRunner& r, const ScenarioStep&) { r.world().setPaused(false); });
    commands.add("restart", {}, restart);
}

} // namespace sitework
