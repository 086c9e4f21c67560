#pragma once

#include "app/GameHost.h"
#include "app/PlayOptions.h"
#include "frontend/FrontEnd.h"

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace sitework {

class SessionRecorder;

// The game played in the window: the host's world runs its frames in the engine's order, and the window
// shows it and feeds it the player's input. Scripts drive it through the window's own event queue.
class PlaySession {
public:
    PlaySession(GameHost& host, sw::FrontEnd& window);

    // `sitework play`: without a display it names `sitework run` and fails at once.
    static int launch(const PlayOptions& options, std::ostream& out, std::ostream& err);

    // One game frame, drawn and shown. False once the window was closed or the game asked to quit; then
    // nothing more runs, and `launch` quits the world.
    bool frame();
    void frames(int count);
    // The window takes its events and draws again without a game frame: mouse input on the widgets lands
    // between frames, as a scenario's steps do.
    void settle();
    // Draws the current state again and writes it as a PNG.
    void screenshot(const std::filesystem::path& file);
    // The colour of a window pixel of the current state, drawn again.
    std::array<int, 3> pixel(int x, int y);

    // Keys as a keyboard sends them. A tapped key goes up after the next frame. False for an unknown key.
    bool tapKey(const std::string& key);
    bool holdKey(const std::string& key) { return window_.pushKey(key, true); }
    bool releaseKey(const std::string& key) { return window_.pushKey(key, false); }
    // What the desktop tells the window (FrontEnd::pushWindowEvent), taken at once without a game frame.
    bool windowEvent(const std::string& name);
    // Until the window is closed or the game asks to quit.
    bool open() const { return open_; }
    // Plays on after the game's quit, where the program cannot end (a page).
    void reopen() { open_ = true; }

    // Every input the window hands to the game is written to the recording as well; nullptr stops it.
    void record(SessionRecorder* recording);

    GameHost& host() { return host_; }
    sw::FrontEnd& window() { return window_; }

private:
    GameHost& host_;
    sw::FrontEnd& window_;
    std::vector<std::string> taps_;
    SessionRecorder* recording_ = nullptr;
    bool open_ = true;
};

} // namespace sitework
