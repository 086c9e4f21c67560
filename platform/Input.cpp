/*
 * Turns key presses and releases that arrive between frames into per-frame held, down and up sets.
 * They wait in two queues until beginFrame applies them, and axis reads the resulting held keys.
 */
#include "platform/Input.h"

namespace sw {

void Input::press(std::string key) {
    // A key waits in one queue at most, so the later call wins.
    released_.erase(key);
    pressed_.insert(std::move(key));
}

void Input::release(const std::string& key) {
    pressed_.erase(key);
    released_.insert(key);
}

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    for (const auto& key : pressed_) {
        // The insert succeeds only for a key not yet held, so repeated presses give no second
        // down.
        if (held_.insert(key).second) {
            down_.insert(key);
        }
    }
    for (const auto& key : released_) {
        if (held_.erase(key)) {
            up_.insert(key);
        }
    }
    pressed_.clear();
    released_.clear();
}

float Input::axis(std::string_view name) const {
    if (auto it = axisOverride_.find(name); it != axisOverride_.end()) {
        return it->second;
    }
    auto pair = [&](const char* negative, const char* negative2, const char* positive,
                    const char* positive2) {
        // Opposite keys cancel to 0, while A and LeftArrow together still give -1.
        float value = 0.0f;
        if (key(negative) || key(negative2)) {
            value -= 1.0f;
        }
        if (key(positive) || key(positive2)) {
            value += 1.0f;
        }
        return value;
    };
    if (name == "Horizontal") {
        return pair("LeftArrow", "A", "RightArrow", "D");
    }
    if (name == "Vertical") {
        return pair("DownArrow", "S", "UpArrow", "W");
    }
    return 0.0f;
}

} // namespace sw
