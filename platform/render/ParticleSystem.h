#pragma once

#include "platform/Component.h"

namespace sw {

class TypeRegistry;

// An effect of many small particles: flying mud, pouring sand, a building's dust. Headless it keeps whether
// it plays and emits; a system that does not loop stops by itself after its duration in scaled time.
class ParticleSystem : public Component {
public:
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
