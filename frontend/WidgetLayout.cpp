/*
 * Computes a widget's pixel rectangle from its parent's: the constructor fixes one scale for sizes
 * and offsets, while anchors take fractions of a parent already in pixels, so results nest
 * unscaled.
 */
#include "frontend/WidgetLayout.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace sw {

WidgetLayout::WidgetLayout(int windowWidth, int windowHeight)
    : width_(static_cast<float>(windowWidth))
    , height_(static_cast<float>(windowHeight))
    , scale_(std::min(static_cast<float>(windowHeight) / referenceHeight,
                      static_cast<float>(windowWidth) / referenceWidth)) {}

ScreenRect WidgetLayout::place(const RectTransform& rect, const ScreenRect& parent) const {
    const Vec2 min = rect.anchorMin(), max = rect.anchorMax(), pivot = rect.pivot();
    const Vec2 size = rect.sizeDelta() * scale_;
    // Equal anchors leave just the scaled size; anchors 0 and 1 span the parent, and a negative
    // size insets it.
    const float width = (max.x - min.x) * parent.width + size.x;
    const float height = (max.y - min.y) * parent.height + size.y;
    // The anchors' point the pivot hangs from, measured from the parent's bottom left.
    const float anchorX = (min.x + (max.x - min.x) * pivot.x) * parent.width;
    const float anchorY = (min.y + (max.y - min.y) * pivot.y) * parent.height;
    const Vec2 offset = rect.anchoredPosition() * scale_;
    const float left = parent.x + anchorX + offset.x - pivot.x * width;
    const float bottom = anchorY + offset.y - pivot.y * height;
    // Flips y: parent y 0 and height 720, bottom 20, height 40 give top 660.
    return {left, parent.y + parent.height - bottom - height, width, height};
}

} // namespace sw
