/*
 * Runs the play state and clock of an effect. onEnable may start it, update advances the cycle by
 * the frame's delta time and, once the duration is reached, either wraps or stops it. Starting and
 * stopping both put the clock back to zero.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

void ParticleSystem::play() {
    if (playing_ || !isActiveAndEnabled()) {
        return;
    }
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
    time_ = 0.0f;
}

void ParticleSystem::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void ParticleSystem::update() {
    if (!playing_) {
        return;
    }
    time_ += world().time().deltaTime();
    // A duration of zero or less never ends the cycle, even without looping. The epsilon ends a
    // cycle whose summed frame times fall just short of the duration.
    if (duration_ <= 0.0f || time_ + Time::epsilon < duration_) {
        return;
    }
    if (loop_) {
        // Carries the overshoot into the next cycle: with a duration of 5, a time of 5.02 becomes
        // 0.02. Ending early by the epsilon can leave a tiny negative remainder, which the max
        // turns into zero.
        time_ = std::max(0.0f, time_ - duration_);
    } else {
        stop();
    }
}

void ParticleSystem::registerType(TypeRegistry& registry) {
    registry.add<ParticleSystem>("ParticleSystem")
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("loop", &ParticleSystem::loop_)
        .field("duration", &ParticleSystem::duration_)
        .field("emission", &ParticleSystem::emission_)
        .field("startColor", &ParticleSystem::startColor)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("rateOverDistance", &ParticleSystem::rateOverDistance)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("spread", &ParticleSystem::spread)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop);
}

} // namespace sw
