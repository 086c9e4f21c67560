#pragma once

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Ref.h"

#include <string>

namespace sw {

class Camera;
class TypeRegistry;

// How a canvas is drawn: over everything, through a camera, or as a thing in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

const char* renderModeName(RenderMode mode);

// The root of a screen's widgets.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera a screen-space-camera canvas is drawn through.
    Camera* camera() const { return camera_.get(); }
    void setCamera(Camera* camera);

    static void registerType(TypeRegistry& registry);

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
};

template <>
struct FieldCodec<RenderMode> : PlainCopy<RenderMode> {
    static std::string kind() { return "render mode"; }
    static void read(const nlohmann::json& v, RenderMode& out, const RefResolver&);
    static nlohmann::json write(RenderMode mode) { return renderModeName(mode); }
};

} // namespace sw
