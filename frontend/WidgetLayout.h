#pragma once

#include "frontend/ScreenRect.h"

namespace sw {

class RectTransform;

// Canvas units to window pixels: a canvas is laid out for a 1280 x 720 landscape screen and scaled so that
// this fits the window (by its height, or by its width in a window narrower than that), and its anchors
// follow the window's shape.
class WidgetLayout {
public:
    static constexpr float referenceWidth = 1280.0f;
    static constexpr float referenceHeight = 720.0f;

    WidgetLayout(int windowWidth, int windowHeight);

    float scale() const { return scale_; }
    ScreenRect canvas() const { return {0, 0, width_, height_}; }
    // A widget's rectangle inside its parent's: anchors, pivot, anchored position and size delta (canvas
    // units, y up) turned into pixels with y down.
    ScreenRect place(const RectTransform& rect, const ScreenRect& parent) const;

private:
    float width_, height_, scale_;
};

} // namespace sw
