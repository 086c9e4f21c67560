#pragma once

#include "platform/Component.h"
#include "platform/render/Color.h"
#include "platform/render/ViewRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace sw {

class TypeRegistry;

// A view of the scene; cameras of greater depth draw over those of lesser. Switched through the component
// flag. A minimap is a second camera that draws only the "Radar" layer into a corner of the screen.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Layer names this camera draws; empty draws every layer.
    const std::vector<std::string>& cullingMask() const { return cullingMask_; }
    void setCullingMask(std::vector<std::string> layers) { cullingMask_ = std::move(layers); }
    bool drawsLayer(std::string_view layer) const;
    const ViewRect& rect() const { return rect_; }
    void setRect(ViewRect rect) { rect_ = rect; }
    // What fills the camera's rectangle before it draws; alpha 0 leaves the cameras below showing.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    bool orthographic() const { return orthographic_; }
    // Half the view's height in metres, for an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    float nearClipPlane() const { return nearClipPlane_; }
    float farClipPlane() const { return farClipPlane_; }

    static void registerType(TypeRegistry& registry);

private:
    float fieldOfView_ = 60.0f;
    float depth_ = 0.0f;
    std::vector<std::string> cullingMask_;
    ViewRect rect_;
    Color backgroundColor_{0.55f, 0.7f, 0.85f, 1.0f};
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

} // namespace sw
