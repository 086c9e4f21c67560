#pragma once

#include "frontend/InputRecorder.h"
#include "frontend/ScreenRect.h"
#include "frontend/WidgetLayout.h"
#include "platform/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace sw {

class Button;
class GameObject;
class Canvas;
class FontSet;
class Image;
class Text;

// Draws every active canvas's widgets through ImGui, in the order of the widget tree, and plays the mouse on
// them: a click on a button is a tap, a button held under the mouse is a held press-and-hold button, a drag
// on a slider writes its value. The widget drawn on top takes the mouse; a picture covers the widgets under
// it (one inside a button is part of the button). A widget without a RectTransform stacks below its parent's
// top left.
class WidgetOverlay {
public:
    // Call between ImGui::NewFrame and ImGui::Render.
    void draw(const std::vector<Canvas*>& canvases, int windowWidth, int windowHeight, const FontSet& fonts);

    // Where the widget object was drawn in the last frame; nothing when it was not.
    const ScreenRect* rectOf(const GameObject& object) const;
    // Every tap, hold, release and drag handed to a widget is told here as well; nothing without one.
    void record(InputRecorder* recorder) { recorder_ = recorder; }

private:
    struct Flow {
        float next = 0.0f; // pixels below the parent's top the next stacked widget goes
    };

    struct Target {
        const void* id; // the widget component that takes the mouse, or the picture that covers
        ScreenRect rect;
    };
    struct Hit {
        bool tapped = false;
        bool active = false; // held down
    };

    Hit hitArea(const void* id, const ScreenRect& rect);
    bool covered(const void* id) const;
    void measure(const GameObject& object, const ScreenRect& rect);
    void drawObject(GameObject& object, const ScreenRect& parent, Flow& flow);
    void drawWidgets(GameObject& object, const ScreenRect& rect);
    void drawImage(const Image& image, const ScreenRect& rect, bool greyed, float rounding);
    void drawText(const Text& text, const ScreenRect& rect, bool greyed);
    void playButton(Button& button, const ScreenRect& rect);

    WidgetLayout layout_{1280, 720};
    const FontSet* fonts_ = nullptr;
    std::map<const GameObject*, ScreenRect> drawn_;
    std::vector<Ref<Button>> held_;    // held under the mouse in the last frame
    std::vector<Ref<Button>> holding_; // held in this one
    std::vector<Target> targets_;      // in drawing order
    bool measuring_ = false;
    InputRecorder* recorder_ = nullptr;
};

} // namespace sw
