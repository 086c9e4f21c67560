#pragma once

#include "app/GameHost.h"
#include "frontend/InputRecorder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <map>
#include <string>
#include <variant>

namespace sitework {

// A session played in the window, kept as a scenario (docs/scenarios.md) that replays it: the seed, frame
// time, settings and scene it started from, then every input the window handed to the game as the command
// that hands it over again (keys, taps, holds and drags by widget path, the pause notification, the ad
// stand-in's ends), with the frames between them as waits. Written line by line as the session goes, each
// line flushed, so a program killed mid-session leaves a recording of what was played up to a second before;
// finish() adds what the session ended in as expectations, so a replay that goes elsewhere fails.
class SessionRecorder : public sw::InputRecorder {
public:
    // Opens the file and writes the start: the seed, the frame time and the settings as they are now, before
    // any scene has woken. Throws std::runtime_error when the file cannot be written.
    SessionRecorder(const std::filesystem::path& file, GameHost& host, std::ostream& errors);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The session's start scene was loaded: a build-list name, or a scene file ending in .json.
    void loaded(const std::string& scene);
    // After every frame: a second without input is written as its wait.
    void frameEnded();
    // The session ended cleanly: the last wait, then the expectations of the end state.
    void finish();

    void key(const std::string& key, bool down) override;
    void paused(bool paused) override;
    void clicked(const sw::Button& button) override;
    void pressed(const sw::Button& button) override;
    void released(const sw::Button& button) override;
    void slid(const sw::Slider& slider, float value) override;
    void adEnded(bool placement, bool skipped) override;

private:
    using Settings = std::map<std::string, std::variant<int, float>>;

    // The frames played since the last line, then the line; flushed.
    void write(const std::string& line);
    // The frames played since the last line was written.
    std::uint64_t unwritten() const;
    void writeWait();
    void line(const std::string& text);
    std::string pathOf(const sw::Component& widget) const;
    std::string fromRecording(const std::filesystem::path& path) const;
    void writeSettings();
    void writeExpectations();

    std::ofstream out_;
    std::filesystem::path file_;
    GameHost& host_;
    std::ostream& errors_;
    Settings started_;          // the settings the session started from
    std::uint64_t written_ = 0; // the frame the recording has played up to
    bool failed_ = false;       // a write failed and was reported
};

} // namespace sitework
