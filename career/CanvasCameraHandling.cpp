/*
 * Moves a canvas between camera-space and overlay drawing. Enabling turns the camera on before the
 * canvas uses it, and DeActivePannel() goes back in reverse, so the canvas leaves the camera
 * before it goes dark. Both references must be set.
 */
#include "career/CanvasCameraHandling.h"

#include "platform/TypeRegistry.h"

namespace sitework {

void CanvasCameraHandling::registerType(sw::TypeRegistry& registry) {
    registry.add<CanvasCameraHandling>("CanvasCameraHandling")
        .field("camera", &CanvasCameraHandling::camera)
        .field("canvas", &CanvasCameraHandling::canvas)
        .op("DeActivePannel", &CanvasCameraHandling::DeActivePannel);
}

void CanvasCameraHandling::onEnable() {
    camera->setEnabled(true);
    canvas->setRenderMode(sw::RenderMode::ScreenSpaceCamera);
}

void CanvasCameraHandling::DeActivePannel() {
    canvas->setRenderMode(sw::RenderMode::ScreenSpaceOverlay);
    camera->setEnabled(false);
}

} // namespace sitework
