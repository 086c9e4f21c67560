/*
 * Turns a live session into a text scenario, one flushed line at a time. The constructor writes
 * the starting state, loaded() adds the scene, and each input callback then appends a command
 * through write(), which first puts down the frames passed since the last line. written_ is the
 * shared clock: it holds the frame the text has reached, and after construction only writeWait()
 * moves it on. finish() has to come last, as it closes the stream after the end state.
 */
#include "app/play/SessionRecorder.h"

#include "app/ObjectPaths.h"
#include "app/ScenarioLine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

namespace sitework {

namespace {

// A wait is written once a second of play has gone by without input, so a killed session loses no more.
constexpr std::uint64_t longestWait = 60;
// Objects the end state's positions are written for: the player's machine or person.
constexpr const char* playerTag = "Player";

} // namespace

// started_ keeps a copy of the settings at construction, which writeExpectations() later compares
// with the end state to find removed keys. written_ starts at the world's current frame, so frames
// run before the recording never count as a wait.
SessionRecorder::SessionRecorder(const std::filesystem::path& file, GameHost& host, std::ostream& errors)
    : out_(file, std::ios::binary | std::ios::trunc)
    , file_(file)
    , host_(host)
    , errors_(errors)
    , started_(host.settings().entries())
    , written_(host.world().time().frameCount()) {
    if (!out_) {
        throw std::runtime_error("cannot write the recording " + file.string());
    }
    line("# A session played in the window (sitework play --record). It is a scenario: `sitework run FILE`");
    line("# replays it headless, `sitework play --script FILE` in the window; edit it as any other.");
    line(fmt::format("seed {}", host.options().seed));
    line(fmt::format("frametime {}", host.world().time().frameTime()));
    // Another content folder than the one `sitework run` reads by default: its build list.
    if (const std::filesystem::path content = host.options().contentDir;
        content != GameHostOptions{}.contentDir) {
        line("build-list " + scenarioWord(fromRecording(content / "scenes.json")));
    }
    writeSettings();
}

// A scene file is named by its path from the recording's folder, as load-file reads it.
void SessionRecorder::loaded(const std::string& scene) {
    // The comparison is exact, so a name ending in .JSON is written as a build-list name.
    if (std::filesystem::path(scene).extension() != ".json") {
        write("load " + scenarioWord(scene));
        return;
    }
    write("load-file " + scenarioWord(fromRecording(scene)));
}

void SessionRecorder::writeSettings() {
    line("clear-settings");
    for (const auto& [key, value] : started_) {
        if (const int* whole = std::get_if<int>(&value)) {
            line(fmt::format("setting-int {} {}", scenarioWord(key), *whole));
        } else if (const float number = std::get<float>(value); std::isfinite(number)) {
            // fmt prints the shortest digits that read back as the same float, so 0.1f is written
            // as 0.1 and nothing is lost.
            line(fmt::format("setting-float {} {}", scenarioWord(key), number));
        } else {
            line(fmt::format("# {} holds {}, which a scenario cannot write", key, number));
        }
    }
}

// Input moves written_ on as well, so the count towards the threshold starts again after each
// command.
void SessionRecorder::frameEnded() {
    if (unwritten() >= longestWait) {
        writeWait();
    }
}

// Compared before subtracting because both counts are unsigned: a frame count below written_ would
// wrap round to a huge wait.
std::uint64_t SessionRecorder::unwritten() const {
    const std::uint64_t now = host_.world().time().frameCount();
    return now > written_ ? now - written_ : 0;
}

// With written_ at 100 and the world at frame 130 this writes "frames 30" and leaves written_ at
// 130, so a second call in the same frame writes nothing.
void SessionRecorder::writeWait() {
    if (const std::uint64_t frames = unwritten(); frames > 0) {
        line(fmt::format("frames {}", frames));
        written_ += frames;
    }
}

void SessionRecorder::line(const std::string& text) {
    out_ << text << '\n';
    out_.flush();
    // A failed stream stays failed, so without failed_ the message would come again with every
    // later line.
    if (!out_ && !failed_) {
        failed_ = true;
        errors_ << "sitework play: the recording " << file_.string() << " cannot be written any more\n";
    }
}

// The wait goes first, or the replay would hand the input over too early. Two inputs in the same
// frame follow each other with no wait between them.
void SessionRecorder::write(const std::string& text) {
    writeWait();
    line(text);
}

// Files are named from the recording's folder, as the scenario's commands read them.
std::string SessionRecorder::fromRecording(const std::filesystem::path& path) const {
    // Both paths are made absolute first, so the result does not depend on how they were typed:
    // /a/content/scenes.json seen from a recording in /a/rec becomes ../content/scenes.json.
    const std::filesystem::path folder = std::filesystem::absolute(file_).parent_path();
    return std::filesystem::absolute(path).lexically_normal().lexically_relative(folder).string();
}

std::string SessionRecorder::pathOf(const sw::Component& widget) const {
    // The paths are built anew for each input, so they fit the scenes loaded at that moment.
    return scenarioWord(ObjectPaths(host_.world().scenes()).of(widget.gameObject()));
}

void SessionRecorder::key(const std::string& key, bool down) {
    write((down ? "hold-key " : "release-key ") + scenarioWord(key));
}

void SessionRecorder::paused(bool paused) {
    write(paused ? "app-pause" : "app-resume");
}

void SessionRecorder::clicked(const sw::Button& button) {
    write("click " + pathOf(button));
}

void SessionRecorder::pressed(const sw::Button& button) {
    write("press " + pathOf(button));
}

void SessionRecorder::released(const sw::Button& button) {
    write("release " + pathOf(button));
}

void SessionRecorder::slid(const sw::Slider& slider, float value) {
    write(fmt::format("slider {} {}", pathOf(slider), value));
}

void SessionRecorder::adEnded(bool placement, bool skipped) {
    // A finished placement gives "placement-finish", a skipped ad "ad-skip".
    write(fmt::format("{}-{}", placement ? "placement" : "ad", skipped ? "skip" : "finish"));
}

void SessionRecorder::finish() {
    // The expectations describe the world after these frames, so the wait must stand before them.
    writeWait();
    line("# Where the session ended: a replay that goes elsewhere fails here.");
    writeExpectations();
    out_.close();
}

void SessionRecorder::writeExpectations() {
    sw::World& world = host_.world();
    line(fmt::format("expect-frame {}", world.time().frameCount()));
    if (const sw::Scene* active = world.scenes().activeScene()) {
        line("expect-scene " + scenarioWord(active->name()));
    }
    const Settings now = host_.settings().entries();
    for (const auto& [key, value] : now) {
        if (const int* whole = std::get_if<int>(&value)) {
            line(fmt::format("expect-setting-int {} {}", scenarioWord(key), *whole));
        } else if (const float number = std::get<float>(value); std::isfinite(number)) {
            line(fmt::format("expect-setting-float {} {} 0", scenarioWord(key), number));
        }
    }
    for (const auto& [key, value] : started_) {
        // A key removed during the session is missing from the loop above, so its absence needs a
        // check of its own.
        if (!now.contains(key)) {
            line("expect-no-setting " + scenarioWord(key));
        }
    }
    const ObjectPaths paths(world.scenes());
    for (const sw::GameObject* player : world.findObjectsWithTag(playerTag)) {
        if (player->activeInHierarchy()) {
            const sw::Vec3 at = player->transform().position();
            line(fmt::format("expect-position {} {} {} {} 0", scenarioWord(paths.of(*player)), at.x, at.y,
                             at.z));
        }
    }
    const auto& log = world.log().lines();
    // The whole log is searched: one early error is enough to leave out expect-no-errors, which
    // the replay could not meet either.
    const bool errors = std::any_of(log.begin(), log.end(),
                                    [](const sw::Log::Line& l) { return l.level == sw::Log::Level::Error; });
    if (!log.empty()) {
        line("expect-log " + scenarioText(log.back().text));
    }
    if (!errors) {
        line("expect-no-errors");
    }
}

} // namespace sitework
