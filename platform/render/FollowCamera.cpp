/*
 * Places the camera afresh from its target in each lateUpdate, without smoothing from the earlier
 * position. The distances come from the target's CameraAnchor or, without one, from the camera's
 * own fields; Zoom, Orbit and Tilt only change offsets that the next lateUpdate applies on top.
 * With followsAnchors set, a missing or inactive target is first replaced by the object of the
 * latest enabled anchor.
 */
#include "platform/render/FollowCamera.h"

#include "platform/physics/VehicleController.h"
#include "platform/render/CameraAnchor.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

constexpr float zoomStep = 0.9f; // one wheel step in brings the camera to 90 % of its distance
constexpr float degree = 3.14159265f / 180.0f;
// Tilted, the view neither drops below the horizon nor goes quite overhead.
constexpr float lowestElevation = 2.0f, highestElevation = 85.0f;

// A vehicle can name another object to aim at; the anchor is still read from the followed object
// itself.
const GameObject& aimOf(const GameObject& target) {
    const VehicleController* vehicle = target.getComponent<VehicleController>();
    return vehicle ? vehicle->cameraTarget() : target;
}

} // namespace

void FollowCamera::lateUpdate() {
    // An active target is kept even when a newer anchor comes on; the search runs only once the
    // target is gone or inactive.
    if (followsAnchors && !(target && target->activeInHierarchy())) {
        takeLatestAnchor();
    }
    const GameObject* followed = target.get();
    if (!followed) {
        return;
    }
    const CameraAnchor* anchor = followed->getComponent<CameraAnchor>();
    const float back = (anchor ? anchor->distance : distance) * zoom_;
    const float up = (anchor ? anchor->height : height) * zoom_;
    const float look = anchor ? anchor->lookHeight : 0.0f;
    const float round = (anchor ? anchor->yaw : 0.0f) + orbit_;

    const Transform& aim = aimOf(*followed).transform();
    Vec3 behind = aim.forward();
    behind.y = 0.0f;
    // An aim pointing straight up or down has no heading left once flattened, so world forward
    // stands in rather than normalizing a vector near zero.
    behind = dot(behind, behind) > 1e-6f ? behind.normalized() : Vec3::forward();
    behind = Quat::angleAxis(round, Vec3::up()) * behind;
    const Vec3 lookAt = aim.position() + Vec3::up() * look;
    const float reach = std::hypot(back, up);
    const float anchored = std::atan2(up, back) / degree;
    // With 8 back and 3 up the anchored angle is about 20.6 degrees, so a tilt of -20 would give
    // 0.6 and is held at 2. An anchor already outside 2..85 widens the range to its own angle, so
    // an untilted view stays where the anchor puts it.
    const float elevation = std::clamp(anchored + tilt_, std::min(anchored, lowestElevation),
                                       std::max(anchored, highestElevation));
    transform().setPosition(lookAt - behind * (reach * std::cos(elevation * degree)) +
                            Vec3::up() * (reach * std::sin(elevation * degree)));
    transform().lookAt(lookAt);
}

void FollowCamera::Zoom(float steps) {
    // Steps multiply: two steps in from 1 give 0.81, and two out lead back to 1 unless a limit cut
    // in.
    zoom_ = std::clamp(zoom_ * std::pow(zoomStep, steps), minZoom, maxZoom);
}

void FollowCamera::Orbit(float degrees) {
    orbit_ = std::fmod(orbit_ + degrees, 360.0f);
}

void FollowCamera::Tilt(float degrees) {
    tilt_ = std::clamp(tilt_ + degrees, minTilt, maxTilt);
}

void FollowCamera::ResetView() {
    zoom_ = 1.0f;
    orbit_ = 0.0f;
    tilt_ = 0.0f;
}

// The anchor that came on last is the machine the player has just been given.
void FollowCamera::takeLatestAnchor() {
    const CameraAnchor* latest = nullptr;
    for (const CameraAnchor* anchor : world().findObjectsOfType<CameraAnchor>()) {
        // Between anchors enabled in the same frame, the later one in the list wins.
        if (anchor->enabled() && (!latest || anchor->enabledFrame() >= latest->enabledFrame())) {
            latest = anchor;
        }
    }
    target = latest ? &latest->gameObject() : nullptr;
}

void FollowCamera::registerType(TypeRegistry& registry) {
    registry.add<FollowCamera>("FollowCamera")
        .field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("followsAnchors", &FollowCamera::followsAnchors)
        .field("minZoom", &FollowCamera::minZoom)
        .field("maxZoom", &FollowCamera::maxZoom)
        .op("Zoom", &FollowCamera::Zoom)
        .op("Orbit", &FollowCamera::Orbit)
        .op("Tilt", &FollowCamera::Tilt)
        .op("ResetView", &FollowCamera::ResetView);
}

} // namespace sw
