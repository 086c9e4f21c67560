#pragma once

#include <string>

namespace sw {

class Button;
class Slider;

// Hears every input the window hands to the game, at the moment it is handed over, so that a played session
// can be kept and played again. Widgets are named by their component; where they are on screen does not
// matter to a replay.
class InputRecorder {
public:
    virtual ~InputRecorder() = default;

    // A key of the engine's names went down or up in the world's input.
    virtual void key(const std::string& key, bool down) = 0;
    // The application pause notification: the window lost focus or was minimised, or came back.
    virtual void paused(bool paused) = 0;
    // A button was tapped, pressed and held, or let go.
    virtual void clicked(const Button& button) = 0;
    virtual void pressed(const Button& button) = 0;
    virtual void released(const Button& button) = 0;
    // A slider was dragged to this value.
    virtual void slid(const Slider& slider, float value) = 0;
    // The ad stand-in ended the ad on screen through its network's driver call: the first network's ad or
    // the second's video (`placement`), skipped (closed without its reward) or finished.
    virtual void adEnded(bool placement, bool skipped) = 0;
};

} // namespace sw
