#pragma once

#include "frontend/InputBindings.h"
#include "frontend/InputRecorder.h"
#include "platform/Ref.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sw {

class Slider;
class WidgetOverlay;
class World;

// The keys and gamepads a player holds, played through the table of bindings once a frame: engine keys held,
// buttons on screen tapped, machine sliders pushed (and back at rest when let go), the camera orbited.
class BoundControls {
public:
    explicit BoundControls(InputBindings table = {})
        : table_(std::move(table)) {}

    const InputBindings& table() const { return table_; }

    // A key of the table going down or up (engine names: "W", "F11", "LeftAlt").
    void setKey(const std::string& key, bool down);
    // A control of one gamepad: buttons and triggers 0..1, stick axes -1..1 (right and up positive).
    void setPad(int pad, const std::string& input, float value);
    // A gamepad unplugged: what it held lets go.
    void dropPad(int pad);
    // Every key, tap and slider move the table hands to the game is told here as well; nothing without one.
    void record(InputRecorder* recorder) { recorder_ = recorder; }

    // What the window itself is asked: toggles, and how fast the camera orbits (degrees a second).
    struct Requests {
        bool fullscreen = false;
        bool help = false;
        bool resetCamera = false;
        float yawRate = 0.0f, pitchRate = 0.0f;
    };
    // Plays the held inputs on the world and on the widgets drawn last.
    Requests apply(World& world, const WidgetOverlay& widgets);

private:
    float keyLevel(const std::string& key) const;
    float padLevel(const std::string& input) const;
    float padAxis(const std::string& axis) const;
    float level(const std::string& input, bool pad) const;
    struct RowState {
        float level = 0.0f; // the strongest input, with its sign (a stick pushed down or left is negative)
        bool tapped = false;
    };
    // Adds the row's inputs that are on to `on`.
    RowState rowState(std::size_t index, bool withPad, std::set<std::string>& on) const;
    bool masked(const std::string& input) const;
    // What the rows ask of one frame.
    struct Played {
        std::vector<Slider*> machine; // the machine's sliders on screen, in drawing order
        std::set<std::string> engineKeys;
        std::map<Slider*, float> drive;
        Requests requests;
    };
    void play(const std::vector<std::string>& does, RowState row, const WidgetOverlay& widgets,
              Played& played) const;
    static void orbit(const std::string& way, RowState row, Requests& requests);
    std::vector<Slider*> machineSliders(const WidgetOverlay& widgets) const;
    void holdEngineKeys(World& world, const std::set<std::string>& keys);
    void pushSliders(const std::map<Slider*, float>& drive);
    // A key the table hands to the game, told to the recorder; a slider moved to a place, told as well.
    void tell(const std::string& key, bool down) const;
    void slide(Slider& slider, float place) const;

    InputBindings table_;
    std::set<std::string> keys_;
    std::map<std::pair<int, std::string>, float> pad_;
    std::set<std::string> engineKeys_; // held in the engine by this table
    std::vector<Ref<Slider>> pushed_;  // pushed off rest by this table last frame
    std::set<std::string> on_;         // the rows' inputs on last frame, for taps and toggles
    InputRecorder* recorder_ = nullptr;
};

} // namespace sw
