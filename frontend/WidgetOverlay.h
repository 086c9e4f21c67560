#pragma once

#include "frontend/InputRecorder.h"
#include "frontend/Pointer.h"
#include "frontend/ScreenRect.h"
#include "frontend/WidgetLayout.h"
#include "platform/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sw {

class Button;
class GameObject;
class Canvas;
class FontSet;
class Image;
class Slider;
class Text;

// Draws every active canvas's widgets through ImGui, in the order of the widget tree, and plays the pointers
// on them: a tap on a button clicks it, a button held by a pointer is a held press-and-hold button, a pointer
// dragged on a slider writes its value. Each pointer (the mouse, each finger) holds what it went down on, so
// several buttons are held at once. The widget drawn on top takes the pointer; a picture covers the widgets
// under it (one inside a button is part of the button). A widget without a RectTransform stacks below its
// parent's top left.
class WidgetOverlay {
public:
    // Call between ImGui::NewFrame and ImGui::Render. Without `playable` (an ad covers the game) the pointers
    // reach no widget and let go of what they held.
    void draw(const std::vector<Canvas*>& canvases, int windowWidth, int windowHeight, const FontSet& fonts,
              const std::vector<Pointer>& pointers, bool playable = true);

    // Where the widget object was drawn in the last frame; nothing when it was not.
    const ScreenRect* rectOf(const GameObject& object) const;
    // The sliders and buttons a pointer could reach in the last frame, in drawing order.
    std::vector<Slider*> sliders() const;
    std::vector<Button*> buttons() const;
    // Where a slider's handle sits on its track, 0 at the left end and 1 at the right, and the value at a
    // place on it: a slider whose range runs down (its minimum above its maximum) grows to the left.
    static float handlePlace(const Slider& slider);
    static float valueAt(const Slider& slider, float place);
    // Every tap, hold, release and drag handed to a widget is told here as well; nothing without one.
    void record(InputRecorder* recorder) { recorder_ = recorder; }

private:
    struct Flow {
        float next = 0.0f; // pixels below the parent's top the next stacked widget goes
    };

    // What a pointer may land on: a button, a slider (its track and handle), or a picture that covers.
    struct Target {
        const void* id;
        ScreenRect rect;
        Ref<Button> button;
        Ref<Slider> slider;
    };
    // What a pointer went down on and holds until it goes up; nothing when it went down on a picture.
    struct Grab {
        const void* id = nullptr;
        Ref<Button> button;
        Ref<Slider> slider;
    };

    const Target* topmost(Vec2 at) const;
    void play(const std::vector<Pointer>& pointers);
    void playPointer(const Pointer& pointer, std::vector<Ref<Button>>& holding);
    void measure(GameObject& object, const ScreenRect& rect);
    void drawObject(GameObject& object, const ScreenRect& parent, Flow& flow);
    void drawWidgets(GameObject& object, const ScreenRect& rect);
    void drawImage(const Image& image, const ScreenRect& rect, bool greyed, float rounding);
    void drawText(const Text& text, const ScreenRect& rect, bool greyed);
    void drawSlider(const Slider& slider, const ScreenRect& rect);
    float handleRadius(const ScreenRect& rect) const;

    WidgetLayout layout_{1280, 720};
    const FontSet* fonts_ = nullptr;
    std::map<const GameObject*, ScreenRect> drawn_;
    std::map<std::int64_t, Grab> grabs_; // by pointer
    std::vector<Ref<Button>> held_;      // held by a pointer in the last frame
    std::vector<Target> targets_;        // in drawing order
    bool measuring_ = false;
    InputRecorder* recorder_ = nullptr;
};

} // namespace sw
