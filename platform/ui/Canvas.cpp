/*
 * Converts render modes to and from their scene names and registers the canvas fields. Reading
 * compares the text with the name of each listed mode, so both directions share one set of names.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/TypeRegistry.h"

namespace sw {

namespace {
// Reading accepts only modes listed here, so a new mode needs an entry as well as a name.
constexpr RenderMode modes[] = {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera,
                                RenderMode::WorldSpace};
}

const char* renderModeName(RenderMode mode) {
    switch (mode) {
    case RenderMode::ScreenSpaceCamera:
        return "ScreenSpaceCamera";
    case RenderMode::WorldSpace:
        return "WorldSpace";
    default:
        return "ScreenSpaceOverlay";
    }
}

void FieldCodec<RenderMode>::read(const nlohmann::json& v, RenderMode& out, const RefResolver&) {
    for (RenderMode mode : modes) {
        // The type test must come first, because get on a non-string throws the JSON library's own
        // error instead of the FieldError below.
        if (v.is_string() && v.get<std::string>() == renderModeName(mode)) {
            out = mode;
            return;
        }
    }
    throw FieldError("expected \"ScreenSpaceOverlay\", \"ScreenSpaceCamera\" or \"WorldSpace\", found " +
                     v.dump());
}

void Canvas::setCamera(Camera* camera) {
    camera_ = Ref<Camera>(camera);
}

void Canvas::registerType(TypeRegistry& registry) {
    registry.add<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode_)
        .field("camera", &Canvas::camera_);
}

} // namespace sw
