#pragma once

#include "platform/Math.h"

#include <cstdint>

namespace sw {

// The mouse or one finger on the window, as the widgets see it in one drawn frame. Each holds the widget it
// went down on until it goes up, so two fingers (or the mouse and a finger) hold two buttons at once.
struct Pointer {
    static constexpr std::int64_t mouse = -1; // the fingers keep SDL's ids, which are never negative

    std::int64_t id = mouse;
    Vec2 at;
    bool down = false;
};

} // namespace sw
