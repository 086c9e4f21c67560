/*
 * Stamps the anchor with the current frame number each time it is enabled, which FollowCamera
 * compares to find the one that came on last.
 */
#include "platform/render/CameraAnchor.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sw {

void CameraAnchor::onEnable() {
    enabledFrame_ = world().time().frameCount();
}

void CameraAnchor::registerType(TypeRegistry& registry) {
    registry.add<CameraAnchor>("CameraAnchor")
        .field("distance", &CameraAnchor::distance)
        .field("height", &CameraAnchor::height)
        .field("lookHeight", &CameraAnchor::lookHeight)
        .field("yaw", &CameraAnchor::yaw);
}

} // namespace sw
