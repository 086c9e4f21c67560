/*
 * Parses the program's arguments and turns the chosen subcommand into an exit code. The options
 * are bound to local variables that the parser fills, so they are read only after parsing has
 * succeeded. Then `run` hands its scenario files to ScenarioRunner, `check` tests scene files
 * against the registered types, and `play` calls the launcher it was given. Output and errors go
 * to the two streams passed in.
 */
#include "app/CommandLine.h"

#include "app/GameHost.h"
#include "app/ScenarioRunner.h"
#include "app/Version.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <charconv>
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <map>
#include <ostream>

namespace sitework {

namespace {

// Both codes are taken from ScenarioOutcome, so a failure on the command line and one in a
// scenario exit with the same numbers.
constexpr int usageError = static_cast<int>(ScenarioOutcome::Malformed);
constexpr int runtimeError = static_cast<int>(ScenarioOutcome::Broken);

// The parser writes into these fields for `run`; a field whose option is not given keeps the value
// set here, and that value is also the default shown in the help where capture_default_str is
// used.
struct RunOptions {
    bool verbose = false;
    std::string dataDir;
    std::string contentDir = "content";
    std::uint32_t seed = 1;
    float frameTime = 1.0f / 60.0f;
    std::vector<std::string> scenarios;
};

int run(const RunOptions& options, std::ostream& out, std::ostream& err) {
    GameHostOptions host;
    host.dataDir = options.dataDir;
    host.contentDir = options.contentDir;
    host.seed = options.seed;
    host.frameTime = options.frameTime;
    // Replaces the default std::cerr, so trouble with the settings reaches the same stream as the
    // other errors.
    host.errors = &err;
    const std::vector<std::filesystem::path> files(options.scenarios.begin(), options.scenarios.end());
    try {
        return static_cast<int>(ScenarioRunner::runFiles(files, host, {out, err, options.verbose}));
    } catch (const std::exception& e) {
        // The data folder cannot be used, or the build list is bad: nothing can run.
        err << "sitework: " << e.what() << '\n';
        return runtimeError;
    }
}

// Above 0 and at most the engine's longest frame; NaN passes CLI11's own range checks, so it is tested here.
CLI::Validator frameTimeCheck() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            float seconds = 0.0f;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // The whole text must be a number: for "0.02s" the parse stops at the "s", so end
            // falls short and the text is refused. "0" fails the lower bound, and NaN fails
            // because every ordered comparison with it is false.
            if (error == std::errc() && end == text.data() + text.size() && seconds > 0.0f &&
                seconds <= sw::Time::maxFrameTime) {
                // CLI11 takes an empty string as valid and any other text as the error message.
                return {};
            }
            return fmt::format("a frame time is above 0 and at most {} s, found {}", sw::Time::maxFrameTime,
                               text);
        },
        "SECONDS");
}

// Exit code 0 when every file loads, 1 with one line per problem otherwise.
int check(const std::string& contentDir, const std::vector<std::string>& names, std::ostream& out,
          std::ostream& err) {
    std::vector<std::filesystem::path> files(names.begin(), names.end());
    // With no names given, the build list in the content folder is checked instead; contentDir is
    // also passed to the checker when files are named.
    if (files.empty()) {
        files.push_back(std::filesystem::path(contentDir) / "scenes.json");
    }
    sw::TypeRegistry registry;
    // The checker gets the same types as a running host, so a component type that the game can
    // load is known here too.
    GameHost::registerTypes(registry);
    const std::vector<std::string> problems = sw::checkSceneFiles(files, registry, contentDir);
    for (const std::string& problem : problems) {
        err << problem << '\n';
    }
    if (!problems.empty()) {
        // The problems themselves go to err, and only this count goes to out: one gives "1
        // problem", three give "3 problems".
        out << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
        return 1;
    }
    out << "all scene files load\n";
    return 0;
}

} // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const PlayLauncher& play) {
    CLI::App app("Sitework, a construction-site vehicle game: the headless program.", "sitework");
    app.set_version_flag("--version", version());
    // Exactly one subcommand must be given; the choice at the end of this function relies on it.
    app.require_subcommand(1);

    RunOptions options;
    CLI::App* runCommand = app.add_subcommand("run", "Play scenario files headless (docs/scenarios.md)");
    runCommand->add_flag("-v,--verbose", options.verbose, "Echo every step, frame count and log line");
    runCommand->add_option("--data-dir", options.dataDir,
                           "Folder of the settings store (default: $SITEWORK_DATA_DIR, else "
                           "$XDG_DATA_HOME/sitework)");
    runCommand->add_option("--content", options.contentDir, "Content folder holding scenes.json")
        ->capture_default_str();
    runCommand->add_option("--seed", options.seed, "Seed of the game's random numbers")
        ->capture_default_str();
    runCommand->add_option("--frame-time", options.frameTime, "Unscaled seconds per frame")
        ->check(frameTimeCheck())
        ->capture_default_str();
    runCommand->add_option("SCENARIO", options.scenarios, "Scenario files, run one after another")
        ->required();

    std::string checkContent = "content";
    std::vector<std::string> checkFiles;
    CLI::App* checkCommand =
        app.add_subcommand("check", "Check scene files without running them (default: the whole build list)");
    checkCommand->add_option("--content", checkContent, "Content folder holding scenes.json")
        ->capture_default_str();
    checkCommand->add_option("FILE", checkFiles, "Scene files or build lists");

    PlayOptions playOptions;
    CLI::App* playCommand =
        app.add_subcommand("play", "Play in a window (needs a display; headless: sitework run)");
    playCommand->add_option(
        "--scene", playOptions.scene,
        "Scene to start: a build-list name or a scene file (default: the build list's first)");
    playCommand->add_option("--data-dir", playOptions.dataDir, "Folder of the settings store");
    playCommand
        ->add_option("--content", playOptions.contentDir, "Content folder holding scenes.json and sounds/")
        ->capture_default_str();
    playCommand
        ->add_option("--frames", playOptions.frames, "Play this many frames, then quit (0: until closed)")
        ->check(CLI::NonNegativeNumber);
    playCommand->add_option("--screenshot", playOptions.screenshot, "Write the last frame to this PNG file");
    playCommand->add_option("--script", playOptions.script,
                            "A scenario whose clicks, holds, drags and keys go through the window's events");
    playCommand->add_option("--record", playOptions.record,
                            "Write the session as a scenario that replays it (sitework run FILE)");
    // The menu's three choices by name: a slow machine (or a test under a software renderer) starts at Low.
    const std::map<std::string, int> qualityLevels = {{"low", 0}, {"mid", 2}, {"high", 4}};
    // The transformer swaps the name for its number before the value is stored, ignoring case, so
    // "HIGH" stores 4. It also accepts the mapped numbers themselves, such as "2". The default_str
    // call only sets the text shown in the help; without the option, the level is whatever
    // PlayOptions starts with, so the two must be kept in step.
    playCommand
        ->add_option(
            "--quality", playOptions.qualityLevel,
            "Graphics quality from the start, until the settings panel sets another: low, mid or high")
        ->transform(CLI::CheckedTransformer(qualityLevels, CLI::ignore_case))
        ->default_str("mid");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, and exit then prints the text and returns 0.
        // Every other parse error has its own code there, which is folded into the single usage
        // code.
        return app.exit(e, out, err) == 0 ? 0 : usageError;
    }
    // A subcommand converts to true when it was given on the command line. Since one of the three
    // must be present, falling past both tests means `check`.
    if (*runCommand) {
        return run(options, out, err);
    }
    if (*playCommand) {
        // The launcher is an optional argument of runCommandLine, so it has to be tested before it
        // is called.
        if (!play) {
            err << "sitework: this build has no window front end; play headless with sitework run\n";
            return runtimeError;
        }
        return play(playOptions, out, err);
    }
    return check(checkContent, checkFiles, out, err);
}

} // namespace sitework
