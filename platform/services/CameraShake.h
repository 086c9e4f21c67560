#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace sw {

class TypeRegistry;

// Shakes the camera it sits on: hits and bumps add stress, which wears off over game time. The shake tilts
// the camera by up to `maxAngle` at full stress, growing with the square of the stress, and leaves the rest
// of its rotation to whoever else turns it.
class CameraShake : public Component {
public:
    float decay = 1.0f;      // stress worn off per second of scaled time
    float maxAngle = 5.0f;   // degrees of tilt at full stress
    float frequency = 15.0f; // wobbles per second

    // Adds to the stress, which stays within 0..1.
    void addStress(float amount);
    float stress() const { return stress_; }
    // The tilt it adds to the camera now; a view that places the camera itself adds it too.
    Quat tilt() const { return tilt_; }

    void update() override;
    void onDisable() override;

    static void registerType(TypeRegistry& registry);

private:
    void applyTilt(Quat tilt);

    float stress_ = 0.0f;
    Quat tilt_ = Quat::identity();
};

} // namespace sw
