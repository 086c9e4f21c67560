#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace sw {

class TypeRegistry;

// The screen rectangle of a widget: where it sits relative to its anchors, and how much bigger than them it
// is.
class RectTransform : public Component {
public:
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size) { sizeDelta_ = size; }

    static void registerType(TypeRegistry& registry);

private:
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
};

} // namespace sw
