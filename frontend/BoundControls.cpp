/*
 * Turns held keys and gamepad values into one frame of play. The setters only store state; apply()
 * then reads each table row's strongest input, lets the row add its wish to a shared Played, and
 * hands the sums on once all rows are read. Engine keys, pushed sliders and inputs that were on
 * are remembered between calls, so the next call can tell a press from a hold and let go of what
 * is no longer asked for. It therefore has to run every frame, even when nothing is held.
 */
#include "frontend/BoundControls.h"

#include "frontend/WidgetOverlay.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sw {

namespace {

// A stick resting slightly off centre must not count as a push, since slider and control rows act
// on any level other than zero.
constexpr float stickDeadZone = 0.2f;
constexpr float orbitRate = 90.0f; // degrees a second at full tilt

// Splits at whitespace, so a name inside a binding's action can't contain a space; blank text
// gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string word; in >> word;) {
        found.push_back(word);
    }
    return found;
}

// "LeftStickLeft" is the left stick's x axis pushed left: {"LeftStickX", -1}.
std::pair<std::string, float> stickDirection(const std::string& input) {
    static const std::pair<const char*, std::pair<const char*, float>> directions[] = {
        {"Left", {"X", -1.0f}}, {"Right", {"X", 1.0f}}, {"Up", {"Y", 1.0f}}, {"Down", {"Y", -1.0f}}};
    for (const char* stick : {"LeftStick", "RightStick"}) {
        for (const auto& [word, axis] : directions) {
            if (input == std::string(stick) + word) {
                return {std::string(stick) + axis.first, axis.second};
            }
        }
    }
    return {};
}

} // namespace

void BoundControls::setKey(const std::string& key, bool down) {
    down ? static_cast<void>(keys_.insert(key)) : static_cast<void>(keys_.erase(key));
}

void BoundControls::setPad(int pad, const std::string& input, float value) {
    pad_[{pad, input}] = value;
}

// Erasing the entries makes the inputs read 0 at the next apply(), which then releases their keys
// and sliders the usual way.
void BoundControls::dropPad(int pad) {
    std::erase_if(pad_, [&](const auto& entry) { return entry.first.first == pad; });
}

float BoundControls::keyLevel(const std::string& key) const {
    return keys_.count(key) ? 1.0f : 0.0f;
}

// All gamepads act as one: the value furthest from zero wins with its sign, so -0.7 on one pad and
// 0.5 on another give -0.7. A strongest value of 0.15 falls in the dead zone and gives 0.
float BoundControls::padAxis(const std::string& axis) const {
    float strongest = 0.0f;
    for (const auto& [where, value] : pad_) {
        if (where.second == axis && std::abs(value) > std::abs(strongest)) {
            strongest = value;
        }
    }
    return std::abs(strongest) < stickDeadZone ? 0.0f : strongest;
}

// A stick direction reads as 0..1 along its own way: with LeftStickX at -0.6, "LeftStickLeft"
// gives 0.6 and "LeftStickRight" gives 0. Other names are looked up as they stand and keep their
// sign.
float BoundControls::padLevel(const std::string& input) const {
    if (const auto [axis, sign] = stickDirection(input); !axis.empty()) {
        return std::max(padAxis(axis) * sign, 0.0f);
    }
    return padAxis(input);
}

// A chord "A+B" gives B's level while A is past half, otherwise 0. Its B is read directly, without
// the masked() test, because the held modifier would mask B and the chord could never fire.
float BoundControls::level(const std::string& input, bool pad) const {
    const auto plus = input.find('+');
    if (plus == std::string::npos) {
        return masked(input) ? 0.0f : pad ? padLevel(input) : keyLevel(input);
    }
    const std::string modifier = input.substr(0, plus), rest = input.substr(plus + 1);
    const float held = pad ? padLevel(modifier) : keyLevel(modifier);
    return held > 0.5f ? (pad ? padLevel(rest) : keyLevel(rest)) : 0.0f;
}

// An input is masked while the modifier of a chord ending in it is held: with a shoulder down the right stick
// works the next two controls, not the first two.
bool BoundControls::masked(const std::string& input) const {
    for (const InputBindings::Row& row : table_.rows()) {
        for (const bool pad : {false, true}) {
            for (const std::string& chord : pad ? row.pad : row.keys) {
                const auto plus = chord.find('+');
                if (plus != std::string::npos && chord.substr(plus + 1) == input &&
                    level(chord.substr(0, plus), pad) > 0.5f) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The inputs of a row compete rather than add up: the one furthest from zero sets the level, and
// on a tie the earlier one stays.
BoundControls::RowState BoundControls::rowState(std::size_t index, bool withPad,
                                                std::set<std::string>& on) const {
    const InputBindings::Row& row = table_.rows()[index];
    RowState state;
    auto take = [&](const std::string& input, float v, const char* kind) {
        if (std::abs(v) > std::abs(state.level)) {
            state.level = v;
        }
        // A tap is one of its inputs coming on: another input of the row may have been held a moment before.
        if (std::abs(v) > 0.5f) {
            // The row index and the kind are part of the id, so the same input bound in two rows
            // taps each of them. An input that was masked or left out last frame is missing from
            // on_, so it counts as a fresh tap when it reads on again.
            const std::string id = std::to_string(index) + kind + input;
            state.tapped = state.tapped || !on_.count(id);
            on.insert(id);
        }
    };
    for (const std::string& key : row.keys) {
        take(key, level(key, false), " key ");
    }
    for (const std::string& input : withPad ? row.pad : std::vector<std::string>{}) {
        take(input, level(input, true), " pad ");
    }
    return state;
}

// A slider belongs to the machine when some "slider" row names it from its third word on. The
// order of the widgets is kept, because "control" rows pick sliders by their place in this list.
std::vector<Slider*> BoundControls::machineSliders(const WidgetOverlay& widgets) const {
    std::set<std::string> named;
    for (const InputBindings::Row& row : table_.rows()) {
        const std::vector<std::string> w = words(row.does);
        if (w.size() > 2 && w[0] == "slider") {
            named.insert(w.begin() + 2, w.end());
        }
    }
    std::vector<Slider*> found = widgets.sliders();
    std::erase_if(found, [&](const Slider* s) { return !named.count(s->gameObject().name()); });
    return found;
}

BoundControls::Requests BoundControls::apply(World& world, const WidgetOverlay& widgets) {
    Played played;
    // Collected before any row is read: the stick's camera rows and the "slider" and "control"
    // rows all depend on it.
    played.machine = machineSliders(widgets);
    std::set<std::string> on;
    for (std::size_t i = 0; i < table_.rows().size(); ++i) {
        const std::vector<std::string> does = words(table_.rows()[i].does);
        if (does.size() < 2) {
            continue;
        }
        // While a machine shows its controls the stick works them; the camera keeps its keys.
        const bool stickCamera = !(does[0] == "camera" && !played.machine.empty());
        play(does, rowState(i, stickCamera, on), widgets, played);
    }
    // Replaced only after the last row, since rowState() compares with the previous frame's inputs
    // until then.
    on_ = std::move(on);
    holdEngineKeys(world, played.engineKeys);
    pushSliders(played.drive);
    return played.requests;
}

void BoundControls::play(const std::vector<std::string>& does, RowState row, const WidgetOverlay& widgets,
                         Played& played) const {
    const std::string &kind = does[0], &what = does[1];
    const bool on = std::abs(row.level) > 0.5f;
    if (kind == "key" && on) {
        played.engineKeys.insert(what);
    } else if (kind == "click" && row.tapped) {
        const std::vector<Button*> buttons = widgets.buttons();
        const auto named = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const Button* b) { return b->gameObject().name() == what; });
        if (named != buttons.end()) {
            if (recorder_) {
                recorder_->clicked(**named);
            }
            (*named)->click();
        }
    } else if (kind == "slider" && row.level != 0.0f) {
        // The row's word gives the direction and the input only the strength, so a "left" row at
        // level 0.8 adds -0.8. Rows add up: a left and a right push of equal strength cancel, and
        // the slider stands in the middle.
        const float push = (what == "left" ? -1.0f : 1.0f) * std::abs(row.level);
        for (Slider* slider : played.machine) {
            if (std::find(does.begin() + 2, does.end(), slider->gameObject().name()) != does.end()) {
                played.drive[slider] += push;
            }
        }
    } else if (kind == "control" && row.level != 0.0f) {
        // Controls count from 1, so "control 2" drives the second machine slider. Text that is no
        // number reads as 0 and, like a number past the last slider, does nothing.
        const int n = std::atoi(what.c_str());
        if (n >= 1 && static_cast<std::size_t>(n) <= played.machine.size()) {
            played.drive[played.machine[static_cast<std::size_t>(n - 1)]] += row.level;
        }
    } else if (kind == "camera") {
        orbit(what, row, played.requests);
    } else if (kind == "window" && row.tapped) {
        played.requests.fullscreen = played.requests.fullscreen || what == "fullscreen";
        played.requests.help = played.requests.help || what == "help";
    }
}

void BoundControls::orbit(const std::string& way, RowState row, Requests& requests) {
    // The strength scales the speed and the row's word gives the sign: "left" at level 0.5 adds
    // -45 degrees a second to the yaw. Opposite rows cancel.
    const float rate = std::abs(row.level) * orbitRate;
    requests.yawRate += way == "left" ? -rate : way == "right" ? rate : 0.0f;
    requests.pitchRate += way == "up" ? rate : way == "down" ? -rate : 0.0f;
    requests.resetCamera = requests.resetCamera || (way == "reset" && row.tapped);
}

// Only changes against the last call reach the engine, so a key held over many frames is pressed
// once. Rows asking for the same key share one press, which ends when none of them asks any more.
void BoundControls::holdEngineKeys(World& world, const std::set<std::string>& keys) {
    for (const std::string& key : engineKeys_) {
        if (!keys.count(key)) {
            tell(key, false);
            world.input().release(key);
        }
    }
    for (const std::string& key : keys) {
        if (!engineKeys_.count(key)) {
            tell(key, true);
            world.input().press(key);
        }
    }
    engineKeys_ = keys;
}

// A pushed slider stands at the place its drive gives (the middle is its rest); let go, it is back at rest.
void BoundControls::pushSliders(const std::map<Slider*, float>& drive) {
    std::vector<Ref<Slider>> pushed;
    for (const auto& [slider, amount] : drive) {
        // Maps a drive of -1..1 to a place of 0..1: -0.5 gives 0.25, and a sum of 1.6 is cut to 1
        // and gives 1.
        slide(*slider, 0.5f + 0.5f * std::clamp(amount, -1.0f, 1.0f));
        pushed.emplace_back(slider);
    }
    // A slider let go is put back once and then forgotten, so later frames leave it alone. The
    // reference is tested first because the slider may be gone since the last frame.
    for (Ref<Slider>& slider : pushed_) {
        if (slider && !drive.count(slider.get())) {
            slide(*slider, 0.5f);
        }
    }
    pushed_ = std::move(pushed);
}

void BoundControls::tell(const std::string& key, bool down) const {
    if (recorder_) {
        recorder_->key(key, down);
    }
}

void BoundControls::slide(Slider& slider, float place) const {
    const float value = WidgetOverlay::valueAt(slider, place);
    // A slider held in one place is recorded once, not every frame.
    if (recorder_ && value != slider.value()) {
        recorder_->slid(slider, value);
    }
    slider.setValue(value);
}

} // namespace sw
