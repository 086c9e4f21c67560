#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace sw {

// Keyboard state of the current frame, by key name ("Y", "Space", "LeftArrow", ...), and the two axes.
// Front ends and scenarios press and release keys between frames; the frame takes the state at its start.
class Input {
public:
    void press(std::string key);
    void release(const std::string& key);
    // Overrides an axis until cleared (a tilt or a scenario); otherwise axes follow the arrow and WASD keys.
    void setAxis(const std::string& axis, float value) { axisOverride_[axis] = value; }
    void clearAxis(const std::string& axis) { axisOverride_.erase(axis); }

    bool keyDown(std::string_view key) const { return down_.count(std::string(key)) > 0; }
    bool keyUp(std::string_view key) const { return up_.count(std::string(key)) > 0; }
    bool key(std::string_view key) const { return held_.count(std::string(key)) > 0; }
    // "Horizontal" or "Vertical", -1..1.
    float axis(std::string_view name) const;

    // Frame step 2.
    void beginFrame();

private:
    std::set<std::string> pressed_, released_;
    std::set<std::string> held_, down_, up_;
    std::map<std::string, float, std::less<>> axisOverride_;
};

} // namespace sw
