#include "platform/render/Camera.h"

#include "platform/TypeRegistry.h"

namespace sw {

void Camera::registerType(TypeRegistry& registry) {
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView_)
        .field("depth", &Camera::depth_);
}

} // namespace sw
