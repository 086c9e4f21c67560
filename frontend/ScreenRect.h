#pragma once

#include "platform/Math.h"

namespace sw {

// A rectangle of the window in pixels from its top left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

} // namespace sw
