#include "frontend/WidgetOverlay.h"

#include "frontend/FontSet.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <iterator>

namespace sw {

namespace {

constexpr float stackedHeight = 40.0f; // canvas units per widget stacked without a RectTransform
constexpr float stackedWidth = 300.0f;

// Greyed widgets fade towards grey.
ImU32 colour(Color c, bool greyed = false) {
    const float keep = greyed ? 0.35f : 1.0f, grey = 0.45f * (1.0f - keep);
    return ImGui::GetColorU32(ImVec4(c.r * keep + grey, c.g * keep + grey, c.b * keep + grey, c.a));
}

ImVec2 corner(const ScreenRect& r) {
    return {r.x, r.y};
}

ImVec2 farCorner(const ScreenRect& r) {
    return {r.x + r.width, r.y + r.height};
}

bool isWidget(const GameObject& object) {
    return object.getComponent<Text>() || object.getComponent<Image>() || object.getComponent<Button>() ||
           object.getComponent<Slider>();
}

// A widget placed by no RectTransform stacks in the canvas's column, unless its parent is a widget or is
// placed itself: a button's label fills the button, a bar fills its frame.
bool stacks(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool filling =
        parent && (isWidget(parent->gameObject()) || parent->gameObject().getComponent<RectTransform>());
    return isWidget(object) && !object.getComponent<Canvas>() && !filling;
}

// A picture inside a button is part of the button (its glow, its lock); any other one covers what lies under
// it.
bool insideButton(const GameObject& object) {
    for (const Transform* up = object.transform().parent(); up; up = up->parent()) {
        if (up->gameObject().getComponent<Button>()) {
            return true;
        }
    }
    return false;
}

} // namespace

void WidgetOverlay::draw(const std::vector<Canvas*>& canvases, int windowWidth, int windowHeight,
                         const FontSet& fonts) {
    layout_ = WidgetLayout(windowWidth, windowHeight);
    fonts_ = &fonts;
    drawn_.clear();
    holding_.clear();
    targets_.clear();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(windowWidth), static_cast<float>(windowHeight)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("widgets", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav);
    // First where every widget lies, so that one drawn early knows whether a later one covers the mouse; then
    // the drawing and the mouse.
    for (const bool measure : {true, false}) {
        measuring_ = measure;
        for (Canvas* canvas : canvases) {
            // A nested canvas draws as part of its parent's tree.
            const Transform* parent = canvas->gameObject().transform().parent();
            if (!(parent && parent->gameObject().getComponent<Canvas>())) {
                Flow flow;
                drawObject(canvas->gameObject(), layout_.canvas(), flow);
            }
        }
    }
    ImGui::End();
    ImGui::PopStyleVar();
    // A button the mouse no longer holds lets go; one pressed by other means is left alone.
    for (Ref<Button>& button : held_) {
        const bool still = std::any_of(holding_.begin(), holding_.end(),
                                       [&](const Ref<Button>& b) { return b.get() == button.get(); });
        if (button && !still) {
            if (recorder_) {
                recorder_->released(*button);
            }
            button->release();
        }
    }
    held_ = std::move(holding_);
}

void WidgetOverlay::measure(const GameObject& object, const ScreenRect& rect) {
    const Button* button = object.getComponent<Button>();
    if (const Image* image = object.getComponent<Image>();
        image && image->enabled() && !button && !insideButton(object)) {
        targets_.push_back({image, rect});
    }
    if (const Slider* slider = object.getComponent<Slider>(); slider && slider->enabled()) {
        targets_.push_back({slider, rect});
    }
    if (button) {
        targets_.push_back({button, rect});
    }
}

bool WidgetOverlay::covered(const void* id) const {
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.id == id; });
    return it != targets_.end() && std::any_of(std::next(it), targets_.end(), [&](const Target& t) {
               return t.rect.contains({mouse.x, mouse.y});
           });
}

WidgetOverlay::Hit WidgetOverlay::hitArea(const void* id, const ScreenRect& rect) {
    // The widget drawn on top takes the mouse: one under a later widget is left out, so the mouse passes it
    // by.
    if (covered(id)) {
        return {};
    }
    // An invisible ImGui item over the rectangle, so the mouse can press it; tapped when the mouse went up
    // over it after going down on it.
    ImGui::SetCursorScreenPos(corner(rect));
    ImGui::PushID(id);
    Hit hit;
    hit.tapped =
        ImGui::InvisibleButton("widget", ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
    hit.active = ImGui::IsItemActive();
    ImGui::PopID();
    return hit;
}

const ScreenRect* WidgetOverlay::rectOf(const GameObject& object) const {
    auto it = drawn_.find(&object);
    return it == drawn_.end() ? nullptr : &it->second;
}

void WidgetOverlay::drawObject(GameObject& object, const ScreenRect& parent, Flow& flow) {
    if (!object.activeInHierarchy()) {
        return;
    }
    ScreenRect rect = parent;
    if (const RectTransform* placed = object.getComponent<RectTransform>()) {
        rect = layout_.place(*placed, parent);
    } else if (stacks(object)) {
        const float s = layout_.scale();
        const ScreenRect canvas = layout_.canvas();
        rect = {canvas.x + 8 * s, canvas.y + 8 * s + flow.next, stackedWidth * s, (stackedHeight - 6) * s};
        flow.next += stackedHeight * s;
    }
    drawWidgets(object, rect);
    drawn_[&object] = rect;
    for (Transform* child : object.transform().children()) {
        drawObject(child->gameObject(), rect, flow);
    }
}

void WidgetOverlay::drawWidgets(GameObject& object, const ScreenRect& rect) {
    if (measuring_) {
        measure(object, rect);
        return;
    }
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    Button* button = object.getComponent<Button>();
    const bool greyed = button && (!button->interactable() || !button->enabled());
    // A button's face has round corners.
    const float rounding = button ? 6.0f * layout_.scale() : 0.0f;
    if (const Image* image = object.getComponent<Image>(); image && image->enabled()) {
        drawImage(*image, rect, greyed, rounding);
    } else if (button) {
        draw.AddRectFilled(corner(rect), farCorner(rect), colour({0.85f, 0.62f, 0.12f, 1}, greyed), 6.0f);
    }
    if (Slider* slider = object.getComponent<Slider>(); slider && slider->enabled()) {
        const float range = slider->maxValue() - slider->minValue();
        const float part = range > 0 ? (slider->value() - slider->minValue()) / range : 0.0f;
        const float mid = rect.y + rect.height / 2;
        draw.AddRectFilled({rect.x, mid - 4}, {rect.x + rect.width, mid + 4},
                           colour({0.2f, 0.2f, 0.2f, 0.9f}));
        draw.AddRectFilled({rect.x, mid - 4}, {rect.x + rect.width * part, mid + 4},
                           colour({0.95f, 0.75f, 0.2f, 1}));
        draw.AddCircleFilled({rect.x + rect.width * part, mid}, std::max(rect.height / 2.5f, 6.0f),
                             colour({0.95f, 0.95f, 0.95f, 1}));
        if (hitArea(slider, rect).active && rect.width > 0) {
            const float t = std::clamp((ImGui::GetIO().MousePos.x - rect.x) / rect.width, 0.0f, 1.0f);
            const float value = slider->minValue() + t * range;
            // A slider held still under the mouse is no new input.
            if (recorder_ && value != slider->value()) {
                recorder_->slid(*slider, value);
            }
            slider->setValue(value);
        }
    }
    if (const Text* text = object.getComponent<Text>(); text && text->enabled() && !text->text().empty()) {
        drawText(*text, rect, greyed);
    }
    if (button) {
        playButton(*button, rect);
    }
}

void WidgetOverlay::drawImage(const Image& image, const ScreenRect& rect, bool greyed, float rounding) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const Color c = image.color();
    // A bar fills from its left edge; the part not filled shows as a dark track inside a frame of the bar's
    // colour, so an empty bar is still seen to be there.
    if (image.fillAmount() < 1.0f) {
        draw.AddRectFilled(corner(rect), farCorner(rect),
                           colour({c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, c.a * 0.6f}, greyed), rounding);
        draw.AddRect(corner(rect), farCorner(rect), colour(c, greyed), rounding, 0,
                     std::max(layout_.scale(), 1.0f));
    }
    ScreenRect filled = rect;
    filled.width = rect.width * image.fillAmount();
    if (filled.width > 0) {
        draw.AddRectFilled(corner(filled), farCorner(filled), colour(c, greyed), rounding);
    }
}

void WidgetOverlay::drawText(const Text& text, const ScreenRect& rect, bool greyed) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const std::string& words = text.text();
    const float size = text.fontSize() * layout_.scale();
    ImFont* const font = fonts_->pick(size);
    // A text wider than its rectangle breaks between words into lines; each line stands at the alignment, and
    // the lines together stand in the middle of the rectangle. A word wider than the rectangle starts at its
    // left edge.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* const end = words.c_str() + words.size();
    for (const char* from = words.c_str(); from < end;) {
        const char* to =
            rect.width > 0 ? font->CalcWordWrapPositionA(size / font->FontSize, from, end, rect.width) : end;
        if (to == from) {
            ++to; // always take one character, so a line makes progress
        }
        const char* last = to;
        while (last > from && (last[-1] == ' ' || last[-1] == '\n')) {
            --last;
        }
        lines.emplace_back(from, last);
        from = to;
        while (from < end && (*from == ' ' || *from == '\n')) {
            ++from;
        }
    }
    const float lineHeight = size;
    float y = rect.y + (rect.height - lineHeight * static_cast<float>(lines.size())) / 2;
    const float shadow = std::max(size / 16, 1.0f);
    for (const auto& [from, to] : lines) {
        const float spare = rect.width - font->CalcTextSizeA(size, FLT_MAX, 0.0f, from, to).x;
        float left = rect.x;
        if (spare > 0 && text.alignment() != TextAlignment::Left) {
            left += text.alignment() == TextAlignment::Center ? spare / 2 : spare;
        }
        draw.AddText(font, size, {left + shadow, y + shadow}, colour({0, 0, 0, 0.67f * text.color().a}), from,
                     to);
        draw.AddText(font, size, {left, y}, colour(text.color(), greyed), from, to);
        y += lineHeight;
    }
}

void WidgetOverlay::playButton(Button& button, const ScreenRect& rect) {
    const Hit hit = hitArea(&button, rect);
    if (hit.tapped) {
        if (recorder_) {
            recorder_->clicked(button);
        }
        button.click();
    }
    if (hit.active) {
        if (!button.pressed()) {
            if (recorder_) {
                recorder_->pressed(button);
            }
            button.press();
        }
        holding_.emplace_back(&button);
    }
}

} // namespace sw
