#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace sw {

class TypeRegistry;

// The screen rectangle of a widget, in canvas units from the bottom left of its parent's rectangle: anchors
// are parts (0..1) of the parent's rectangle; the widget's pivot sits at anchoredPosition from the anchors'
// point, and the widget is sizeDelta bigger than the anchors' span.
class RectTransform : public Component {
public:
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size) { sizeDelta_ = size; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // The point of the widget that anchoredPosition places, in parts of its own size.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    static void registerType(TypeRegistry& registry);

private:
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
};

} // namespace sw
