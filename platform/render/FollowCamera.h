#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {

class CameraAnchor;
class GameObject;
class TypeRegistry;

// A chase camera: after every frame it sits behind and above what it follows, looking at it (a vehicle's
// camera target where it has one). The followed object's CameraAnchor says where to stand; the player zooms
// and orbits from there.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;      // what it follows; none: the camera stays where it is
    float distance = 8.0f;       // metres behind, where the target has no anchor
    float height = 3.0f;         // metres above, likewise
    bool followsAnchors = false; // takes the last CameraAnchor that came on when the target is gone or off
    float minZoom = 0.4f;        // the player's zoom: a factor on the distance and height
    float maxZoom = 2.5f;

    void lateUpdate() override;

    // The player's view: wheel steps in (positive) or out, degrees round the target, degrees higher
    // (positive) or lower over it, and back to where the anchor puts it.
    void Zoom(float steps);
    void Orbit(float degrees);
    void Tilt(float degrees);
    void ResetView();
    float zoom() const { return zoom_; }
    float orbit() const { return orbit_; }
    float tilt() const { return tilt_; }

    // How far the player may tilt the view from the anchor's, in degrees.
    static constexpr float minTilt = -20.0f;
    static constexpr float maxTilt = 55.0f;

    static void registerType(TypeRegistry& registry);

private:
    void takeLatestAnchor();

    float zoom_ = 1.0f;
    float orbit_ = 0.0f;
    float tilt_ = 0.0f;
};

} // namespace sw
