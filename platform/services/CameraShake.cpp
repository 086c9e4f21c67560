/*
 * Shakes a camera by laying a small tilt over its local rotation. addStress raises stress_, update
 * drains it and derives a new tilt, and applyTilt swaps the old tilt for the new. tilt_ must match
 * the tilt now in the transform, or the swap leaves a residue.
 */
#include "platform/services/CameraShake.h"

#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {

void CameraShake::addStress(float amount) {
    // NaN compares false with both bounds, so the clamp would let it through into stress_.
    if (!std::isfinite(amount)) {
        return;
    }
    stress_ = std::clamp(stress_ + amount, 0.0f, 1.0f);
}

void CameraShake::update() {
    const float delta = world().time().deltaTime();
    if (delta <= 0.0f) {
        return; // paused: the shake holds still
    }
    stress_ = std::max(0.0f, stress_ - std::max(decay, 0.0f) * delta);
    // Three sine waves of unrelated rates: an irregular wobble, the same on every run.
    const float phase =
        static_cast<float>(world().time().time()) * frequency * 2.0f * std::numbers::pi_v<float>;
    // Squaring softens weak shakes: stress 0.5 gives a quarter of maxAngle.
    const float angle = maxAngle * stress_ * stress_;
    applyTilt(Quat::euler(angle * std::sin(phase), angle * std::sin(phase * 1.31f + 1.7f),
                          angle * std::sin(phase * 0.73f + 3.1f)));
}

void CameraShake::onDisable() {
    applyTilt(Quat::identity());
}

void CameraShake::applyTilt(Quat tilt) {
    Transform& camera = transform();
    // From base * old, this gives base * old * inverse(old) * new = base * new. Normalising keeps
    // rounding errors from building up over frames.
    camera.setLocalRotation((camera.localRotation() * tilt_.inverse() * tilt).normalized());
    tilt_ = tilt;
}

void CameraShake::registerType(TypeRegistry& registry) {
    registry.add<CameraShake>("CameraShake")
        .field("decay", &CameraShake::decay)
        .field("maxAngle", &CameraShake::maxAngle)
        .field("frequency", &CameraShake::frequency)
        .op("addStress", &CameraShake::addStress);
}

} // namespace sw
