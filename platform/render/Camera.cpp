/*
 * Decides which layers a camera draws and binds its settings to scene field names.
 */
#include "platform/render/Camera.h"

#include "platform/TypeRegistry.h"

#include <algorithm>

namespace sw {

bool Camera::drawsLayer(std::string_view layer) const {
    // Names must match exactly: a mask of "Radar" refuses "radar". The empty test is needed
    // because searching an empty list finds nothing and would refuse every layer.
    return cullingMask_.empty() ||
           std::find(cullingMask_.begin(), cullingMask_.end(), layer) != cullingMask_.end();
}

void Camera::registerType(TypeRegistry& registry) {
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView_)
        .field("depth", &Camera::depth_)
        .field("cullingMask", &Camera::cullingMask_)
        .field("rect", &Camera::rect_)
        .field("backgroundColor", &Camera::backgroundColor_)
        .field("orthographic", &Camera::orthographic_)
        .field("orthographicSize", &Camera::orthographicSize_)
        .field("nearClipPlane", &Camera::nearClipPlane_)
        .field("farClipPlane", &Camera::farClipPlane_);
}

} // namespace sw
