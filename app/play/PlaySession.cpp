#include "app/play/PlaySession.h"

#include "app/play/SessionRecorder.h"
#include "app/play/WindowCommands.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#if SITEWORK_WEB
#include <algorithm>
#include <emscripten.h>
#include <iostream>
#endif

namespace sitework {

namespace {

// launch returns this for failures that are not a script's own result, such as a missing display
// or an exception.
constexpr int brokenExit = static_cast<int>(ScenarioOutcome::Broken);

// The named scene of the build list, or a scene file; empty: the build list's first. Told to the recording. A
// scene that does not load leaves the game without one: its errors are printed and play ends.
bool loadStartScene(GameHost& host, std::string scene, SessionRecorder* recording, std::ostream& err) {
    sw::SceneManager& scenes = host.world().scenes();
    const sw::Scene* before = scenes.activeScene();
    if (scene.empty()) {
        const sw::BuildEntry* first = scenes.buildList().at(0);
        if (!first) {
            err << "sitework play: the build list is empty; name a scene or a scene file with --scene\n";
            return false;
        }
        scene = first->name;
    }
    const bool loaded = std::filesystem::path(scene).extension() == ".json" ? scenes.loadSceneFile(scene)
                                                                            : scenes.loadScene(scene);
    scenes.processRequests();
    if (!loaded || scenes.activeScene() == before) {
        for (const sw::Log::Line& line : host.world().log().lines()) {
            if (line.level == sw::Log::Level::Error) {
                err << line.text << '\n';
            }
        }
        err << "sitework play: the start scene \"" << scene << "\" does not load\n";
        return false;
    }
    if (recording) {
        recording->loaded(scene);
    }
    return true;
}

// A played game's parts, made and kept together.
struct PlayedGame {
    PlayedGame(GameHostOptions hostOptions, sw::FrontEndOptions windowOptions)
        : host(std::move(hostOptions))
        , window(std::move(windowOptions))
        , session(host, window) {}

    GameHost host;
    sw::FrontEnd window;
    PlaySession session;
    std::optional<SessionRecorder> recording;
};

#if SITEWORK_WEB
// The browser calls once a display refresh; the game steps 60 frames of real time a second whatever the
// display's rate.
struct PageLoop {
    static constexpr double period = 1000.0 / 60.0; // ms

    explicit PageLoop(std::unique_ptr<PlayedGame> played)
        : game(std::move(played)) {}

    void refresh() {
        const double now = emscripten_get_now();
        owed = std::min(owed + (last < 0 ? period : now - last), 2 * period);
        last = now;
        // A little early is on time: a 60 Hz display's refreshes jitter around the period.
        if (owed < 0.75 * period) {
            return;
        }
        owed = std::max(owed - period, 0.0);
        if (!game->session.frame()) {
            startAgain();
        }
    }

    // A page cannot close itself: the game's quit saves the progress and starts again at the first scene, as
    // a relaunch of the program would.
    void startAgain() {
        try {
            game->host.restart();
        } catch (const std::exception& e) {
            std::cerr << "sitework: " << e.what() << '\n';
        }
        game->host.services().os().clearQuitRequest();
        loadStartScene(game->host, "", game->recording ? &*game->recording : nullptr, std::cerr);
        game->session.reopen();
    }

    std::unique_ptr<PlayedGame> game;
    double last = -1;
    double owed = 0;
};

// The browser paces the frames from now on and never returns here: the page's loop owns the game.
void playInPage(std::unique_ptr<PlayedGame> game) {
    auto loop = std::make_unique<PageLoop>(std::move(game));
    emscripten_set_main_loop_arg([](void* page) { static_cast<PageLoop*>(page)->refresh(); }, loop.release(),
                                 0, true);
}
#else
// Paced to 60 frames a second; the game itself always steps a fixed frame time.
void playUntilClosed(PlaySession& session) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / 60);
    auto next = Clock::now();
    while (session.frame()) {
        next += period;
        std::this_thread::sleep_until(next);
        if (Clock::now() > next + period) {
            next = Clock::now(); // a slow frame does not make the next ones rush
        }
    }
}
#endif

int playScript(PlaySession& session, const PlayOptions& options, std::ostream& out, std::ostream& err) {
    // Parser and runner share this one set, so the window's own commands are both understood and
    // run.
    const ScenarioCommands commands = windowCommands(session);
    Scenario scenario;
    try {
        scenario = ScenarioParser(commands).parseFile(options.script);
    } catch (const ScenarioError& e) {
        err << e.what() << '\n';
        return static_cast<int>(ScenarioOutcome::Malformed);
    }
    return static_cast<int>(ScenarioRunner(session.host(), commands, {out, err, false}).run(scenario));
}

} // namespace

PlaySession::PlaySession(GameHost& host, sw::FrontEnd& window)
    : host_(host)
    , window_(window) {
    window_.showAds(host_.services().ads(), host_.services().placements());
    window_.restoreFullscreen(host_.world());
}

int PlaySession::launch(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    // The recording starts by emptying its file: the script played must not be it.
    if (!options.record.empty() && !options.script.empty() &&
        std::filesystem::weakly_canonical(options.record) ==
            std::filesystem::weakly_canonical(options.script)) {
        err << "sitework play: --record " << options.record.string()
            << " is the --script played; record to another file\n";
        return static_cast<int>(ScenarioOutcome::Malformed);
    }
    if (!sw::FrontEnd::displayPresent()) {
        err << "sitework play: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); play headless with "
               "`sitework run SCENARIO`\n";
        return brokenExit;
    }
    try {
        GameHostOptions hostOptions;
        hostOptions.dataDir = options.dataDir;
        hostOptions.contentDir = options.contentDir;
        hostOptions.qualityLevel = options.qualityLevel;
        hostOptions.errors = &err;
        sw::FrontEndOptions windowOptions;
        windowOptions.soundsDir = options.contentDir / "sounds";
        windowOptions.bindingsFile = options.contentDir / "input" / "bindings.json";
        windowOptions.playerBindingsFile = GameHost::dataFolder(hostOptions) / "input.json";
        windowOptions.vsync = options.frames == 0;
        auto game = std::make_unique<PlayedGame>(hostOptions, windowOptions);
        GameHost& host = game->host;
        PlaySession& session = game->session;
        std::optional<SessionRecorder>& recording = game->recording;
        if (!options.record.empty()) {
            recording.emplace(options.record, host, err);
            session.record(&*recording);
        }
        // A script loads its own scenes, unless a start scene is named.
        const bool startScene = options.script.empty() || !options.scene.empty();
        if (startScene && !loadStartScene(host, options.scene, recording ? &*recording : nullptr, err)) {
            return brokenExit;
        }
        int code = 0;
        if (!options.script.empty()) {
            code = playScript(session, options, out, err);
        }
        if (options.frames > 0) {
            session.frames(options.frames);
        } else if (options.script.empty()) {
#if SITEWORK_WEB
            playInPage(std::move(game));
            return 0;
#else
            playUntilClosed(session);
#endif
        }
        if (!options.screenshot.empty()) {
            session.screenshot(options.screenshot);
        }
        if (recording) {
            session.record(nullptr);
            recording->finish();
        }
        // Closing the window, or the game's own quit: the settings are committed, or the exit says they were
        // not.
        if (!host.world().quit()) {
            err << "sitework play: the settings could not be saved at quit\n";
            return code == 0 ? brokenExit : code;
        }
        return code;
    } catch (const std::exception& e) {
        err << "sitework play: " << e.what() << '\n';
        return brokenExit;
    }
}

void PlaySession::record(SessionRecorder* recording) {
    recording_ = recording;
    window_.record(recording);
}

bool PlaySession::frame() {
    if (!open_) {
        return false;
    }
    sw::World& world = host_.world();
    open_ = window_.pumpEvents(world);
    if (!open_) {
        return false;
    }
    world.frame();
    if (recording_) {
        recording_->frameEnded();
    }
    // A frame is a frame time of real time, as the window paces it.
    window_.advance(world, world.time().frameTime());
    for (const std::string& key : std::exchange(taps_, {})) {
        window_.pushKey(key, false);
    }
    window_.draw(world);
    window_.present();
    open_ = !host_.services().os().quitRequested();
    return open_;
}

void PlaySession::frames(int count) {
    // Ends early when a frame reports that the session is over.
    for (int i = 0; i < count && frame(); ++i) {
    }
}

void PlaySession::settle() {
    // Once closed, the session takes no more events.
    open_ = open_ && window_.pumpEvents(host_.world());
    if (!open_) {
        return;
    }
    window_.draw(host_.world());
    window_.present();
}

bool PlaySession::windowEvent(const std::string& name) {
    if (!window_.pushWindowEvent(name)) {
        return false;
    }
    settle();
    return true;
}

void PlaySession::screenshot(const std::filesystem::path& file) {
    // Drawn afresh and read before present(), since a back buffer need not keep its picture once
    // it is shown. pixel() keeps the same order.
    window_.draw(host_.world());
    window_.screenshot(file);
    window_.present();
}

std::array<int, 3> PlaySession::pixel(int x, int y) {
    window_.draw(host_.world());
    const std::array<int, 3> rgb = window_.pixel(x, y);
    window_.present();
    return rgb;
}

bool PlaySession::tapKey(const std::string& key) {
    // Only a key that the window accepted gets into the list, so frame() releases none that was
    // refused.
    if (!window_.pushKey(key, true)) {
        return false;
    }
    taps_.push_back(key);
    return true;
}

} // namespace sitework
