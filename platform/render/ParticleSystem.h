#pragma once

#include "platform/Component.h"
#include "platform/render/Color.h"

namespace sw {

class TypeRegistry;

// An effect of many small particles: flying mud, pouring sand, a building's dust. Headless it keeps whether
// it plays and emits; a system that does not loop stops by itself after its duration in scaled time. Its look
// (what the window draws) is data: particles leave along the object's up axis within `spread` degrees, at
// `rateOverTime` a second and `rateOverDistance` a metre the object moves, and grow from `startSize` to
// `endSize` while they fade over `startLifetime`.
class ParticleSystem : public Component {
public:
    // The look; a building's dust unless the data says otherwise.
    Color startColor{0.62f, 0.56f, 0.48f, 0.55f};
    float startSize = 1.2f; // metres across
    float endSize = 3.5f;
    float startSpeed = 1.5f; // metres a second
    float startLifetime = 1.6f;
    float rateOverTime = 24.0f;
    float rateOverDistance = 0.0f;
    float gravityModifier = 0.0f; // 1: falls as a stone does; negative: rises like smoke
    float spread = 70.0f;         // degrees from the up axis

    bool playOnAwake() const { return playOnAwake_; }
    bool loop() const { return loop_; }
    float duration() const { return duration_; }
    bool emissionEnabled() const { return emission_; }
    void setEmissionEnabled(bool enabled) { emission_ = enabled; }

    // Starts the effect; one that already plays carries on, one that is disabled or inactive stays still.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Playing and giving off new particles.
    bool isEmitting() const { return playing_ && emission_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Like an effect switched on with its object: it plays whenever it is enabled, and stops when it goes.
    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;

    static void registerType(TypeRegistry& registry);

private:
    bool playOnAwake_ = true;
    bool loop_ = true;
    float duration_ = 5.0f;
    bool emission_ = true;

    bool playing_ = false;
    float time_ = 0.0f;
};

} // namespace sw
