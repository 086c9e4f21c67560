#include "frontend/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/physics/VehicleController.h"
#include "platform/World.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace sw {

namespace {

// The hydraulics swell in and die away over about this many seconds, so a slider's short stops do not chop.
constexpr float hydraulicsFade = 0.15f;
// Strikes below this impulse (newton seconds) are not heard; the weights part at the next two.
constexpr float quietestImpact = 2.0f;
constexpr float mediumImpact = 30.0f;
constexpr float heavyImpact = 300.0f;
// km/h below which a vehicle stands (settling on its springs), and at which its tyres roll at full loudness.
constexpr float standingSpeed = 1.0f;
constexpr float rollingSpeed = 25.0f;

// OpenAL's axes are right-handed, ours left-handed: z turns round.
void toAl(ALenum what, ALuint source, Vec3 v) {
    alSource3f(source, what, v.x, v.y, -v.z);
}

// How a vehicle's engine sounds at its speed and load: higher and louder as it goes and labours.
std::pair<float, float> revs(const VehicleController& vehicle) {
    const float speed =
        vehicle.maxSpeed > 0.0f ? std::clamp(vehicle.currentSpeed() / vehicle.maxSpeed, 0.0f, 1.5f) : 0.0f;
    const float load = std::clamp(vehicle.engineLoad(), 0.0f, 1.5f);
    const float pitch = 0.8f + 0.5f * speed + 0.15f * load;
    const float gain = 0.65f + 0.35f * std::min(1.0f, std::max(speed, load));
    return {pitch, gain};
}

VehicleController* vehicleOf(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (auto* vehicle = at->gameObject().getComponent<VehicleController>()) {
            return vehicle;
        }
    }
    return nullptr;
}

} // namespace

Listener Listener::fromView(const glm::mat4& view) {
    // The view's rows are the camera's axes in the world; its last column the position turned by them (glm
    // indexes a column first).
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    const Vec3 forward{view[0][2], view[1][2], view[2][2]};
    const Vec3 moved{view[3][0], view[3][1], view[3][2]};
    return {-(right * moved.x + up * moved.y + forward * moved.z), forward, up};
}

SoundPlayer::Voice::Voice() {
    alGenSources(1, &id_);
    if (alGetError() != AL_NO_ERROR) {
        id_ = 0;
    }
}

SoundPlayer::Voice::Voice(Voice&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

SoundPlayer::Voice& SoundPlayer::Voice::operator=(Voice&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
}

SoundPlayer::Voice::~Voice() {
    if (id_) {
        alSourceStop(id_);
        alDeleteSources(1, &id_);
    }
}

void SoundPlayer::Voice::start(ALuint buffer, bool loop) {
    if (!id_) {
        return;
    }
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(id_, AL_REFERENCE_DISTANCE, referenceDistance);
    alSourcef(id_, AL_MAX_DISTANCE, maxDistance);
    alSourcePlay(id_);
}

// A loop that sounds while `on`, started from the top each time it comes on.
void SoundPlayer::Voice::loopWhile(bool on, ALuint buffer) {
    if (!on) {
        stop();
    } else if (finished() && buffer) {
        start(buffer, true);
    }
}

void SoundPlayer::Voice::stop() const {
    if (id_) {
        alSourceStop(id_);
    }
}

void SoundPlayer::Voice::hold(bool held) const {
    if (!id_) {
        return;
    }
    ALint state = 0;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    if (held && state == AL_PLAYING) {
        alSourcePause(id_);
    } else if (!held && state == AL_PAUSED) {
        alSourcePlay(id_);
    }
}

void SoundPlayer::Voice::place(bool spatial, Vec3 position) const {
    if (!id_) {
        return;
    }
    // Not spatial: at the listener, where nothing fades or pans (stereo clips are never placed anyway).
    alSourcei(id_, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    toAl(AL_POSITION, id_, spatial ? position : Vec3{});
}

void SoundPlayer::Voice::set(float gain, float pitch, bool loop) const {
    if (!id_) {
        return;
    }
    alSourcef(id_, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(id_, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool SoundPlayer::Voice::sounding() const {
    ALint state = 0;
    if (id_) {
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
    }
    return state == AL_PLAYING;
}

bool SoundPlayer::Voice::finished() const {
    ALint state = AL_STOPPED;
    if (id_) {
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
    }
    return state == AL_STOPPED || state == AL_INITIAL;
}

SoundPlayer::SoundPlayer(std::filesystem::path soundsDir, AudioContext output)
    : output_(std::move(output))
    , clips_(std::move(soundsDir)) {
    if (output_) {
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }
}

SoundPlayer::SoundPlayer(std::filesystem::path soundsDir)
    : SoundPlayer(std::move(soundsDir), AudioContext::openDefault()) {}

SoundPlayer::~SoundPlayer() = default;

std::size_t SoundPlayer::voices() const {
    std::size_t count = hydraulics_.sounding() ? 1 : 0;
    count += static_cast<std::size_t>(
        std::count_if(impacts_.begin(), impacts_.end(), [](const Voice& v) { return v.sounding(); }));
    for (const auto& [source, tracked] : tracked_) {
        count += (tracked.main.sounding() ? 1 : 0) + (tracked.tyres.sounding() ? 1 : 0) +
                 (tracked.beeper.sounding() ? 1 : 0);
        count += static_cast<std::size_t>(std::count_if(tracked.shots.begin(), tracked.shots.end(),
                                                        [](const Voice& v) { return v.sounding(); }));
    }
    return count;
}

void SoundPlayer::sync(const std::vector<AudioSource*>& sources, World& world, const Listener& listener) {
    if (!output_) {
        return;
    }
    alListenerf(AL_GAIN, std::max(world.audio().listenerVolume, 0.0f));
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, -listener.position.z);
    const ALfloat orientation[] = {listener.forward.x, listener.forward.y, -listener.forward.z,
                                   listener.up.x,      listener.up.y,      -listener.up.z};
    alListenerfv(AL_ORIENTATION, orientation);

    const bool held = world.time().scale() == 0.0f;
    std::set<const AudioSource*> seen;
    for (AudioSource* source : sources) {
        Tracked& tracked = tracked_[source];
        if (!tracked.source) {
            tracked.source = Ref<AudioSource>(source);
            tracked.vehicle = Ref<VehicleController>(vehicleOf(source->gameObject()));
            // What it played before the window heard it (a source coming back into play) is not played again.
            tracked.oneShots = source->oneShotsByClip();
        }
        seen.insert(source);
        follow(*source, tracked, world, held);
    }
    // Sources that went, or stopped being active and enabled: their sounds stop.
    std::erase_if(tracked_, [&](const auto& entry) { return !seen.count(entry.first); });
    // The window may draw again between frames: a frame's cues are heard once.
    if (world.time().frameCount() != heardFrame_) {
        heardFrame_ = world.time().frameCount();
        hydraulics(world, held);
        impacts(world);
    }
}

void SoundPlayer::follow(AudioSource& source, Tracked& tracked, World& world, bool held) {
    const AudioState& audio = world.audio();
    float gain =
        source.mute() ? 0.0f : source.volume() * (source.music() ? audio.musicVolume : audio.effectsVolume);
    float pitch = source.pitch();
    if (const VehicleController* vehicle = tracked.vehicle.get(); vehicle && vehicle->isActiveAndEnabled()) {
        const auto [revPitch, revGain] = revs(*vehicle);
        pitch *= revPitch;
        gain *= revGain;
        rollWith(*vehicle, tracked, world, held || !source.isPlaying());
    } else {
        tracked.tyres.stop();
        tracked.beeper.stop();
    }
    const bool playing = source.isPlaying();
    // Started, started again from the top, or given another clip.
    const bool started =
        playing && (!tracked.playing || source.time() < tracked.time || source.clip().name != tracked.clip);
    if (!playing) {
        tracked.main.stop();
    }
    if (started) {
        const ALuint buffer = source.clip().empty() ? 0 : clips_.buffer(source.clip().name, world.log());
        if (buffer) {
            tracked.main.start(buffer, source.loop());
        } else {
            tracked.main.stop();
        }
    }
    const Vec3 where = source.gameObject().transform().position();
    tracked.main.place(source.spatial(), where);
    tracked.main.set(gain, pitch, source.loop());
    tracked.main.hold(held);
    playShots(source, tracked, world, gain);
    tracked.playing = playing;
    tracked.time = source.time();
    tracked.clip = source.clip().name;
}

void SoundPlayer::rollWith(const VehicleController& vehicle, Tracked& tracked, World& world, bool quiet) {
    const float kmh = vehicle.currentSpeed();
    const bool moving = !quiet && kmh > standingSpeed;
    const float rolling = std::clamp(kmh / rollingSpeed, 0.0f, 1.0f);
    const Vec3 where = vehicle.transform().position();
    const float effects = world.audio().effectsVolume;
    tracked.tyres.loopWhile(moving, clips_.buffer("TyresGravel", world.log()));
    tracked.tyres.place(true, where);
    tracked.tyres.set(rolling * effects, 0.8f + 0.4f * rolling, true);
    tracked.beeper.loopWhile(moving && vehicle.isBackingUp(), clips_.buffer("ReverseBeep", world.log()));
    tracked.beeper.place(true, where);
    tracked.beeper.set(0.6f * effects, 1.0f, true);
}

// One-shots are not held by a paused game: they are short, and the pause itself plays one.
void SoundPlayer::playShots(const AudioSource& source, Tracked& tracked, World& world, float gain) {
    std::erase_if(tracked.shots, [](const Voice& v) { return v.finished(); });
    const Vec3 where = source.gameObject().transform().position();
    for (const auto& [clip, count] : source.oneShotsByClip()) {
        int& heard = tracked.oneShots[clip];
        // Many of one clip in one frame sound as one: they would only stack up into a louder copy.
        if (count > heard) {
            if (const ALuint buffer = clips_.buffer(clip, world.log())) {
                Voice& shot = tracked.shots.emplace_back();
                shot.place(source.spatial(), where);
                shot.set(gain, source.pitch(), false);
                shot.start(buffer, false);
            }
        }
        heard = count;
    }
    for (const Voice& shot : tracked.shots) {
        shot.place(source.spatial(), where);
        shot.set(gain, source.pitch(), false);
    }
}

void SoundPlayer::hydraulics(World& world, bool held) {
    const std::span<const Vec3> moved = world.audio().cues.jointsMoved(world.time().frameCount());
    const float step = world.time().unscaledDeltaTime() / hydraulicsFade;
    hydraulicsGain_ = std::clamp(hydraulicsGain_ + (moved.empty() ? -step : step), 0.0f, 1.0f);
    if (hydraulicsGain_ == 0.0f) {
        hydraulics_.stop();
        return;
    }
    if (hydraulics_.finished()) {
        if (const ALuint buffer = clips_.buffer("Hydraulic", world.log())) {
            hydraulics_.start(buffer, true);
        }
    }
    if (!moved.empty()) {
        hydraulics_.place(true, moved.front());
    }
    hydraulics_.set(hydraulicsGain_ * world.audio().effectsVolume, 1.0f, true);
    hydraulics_.hold(held);
}

void SoundPlayer::impacts(World& world) {
    std::erase_if(impacts_, [](const Voice& v) { return v.finished(); });
    for (const AudioCues::Impact& impact : world.audio().cues.impacts(world.time().frameCount())) {
        if (impacts_.size() >= maxImpacts) {
            return;
        }
        if (impact.impulse < quietestImpact) {
            continue;
        }
        const char* clip = impact.impulse < mediumImpact  ? "ImpactLight"
                           : impact.impulse < heavyImpact ? "ImpactMedium"
                                                          : "ImpactHeavy";
        const ALuint buffer = clips_.buffer(clip, world.log());
        if (!buffer) {
            continue;
        }
        // Within its weight, louder the harder it strikes.
        const float gain = std::min(1.0f, 0.3f + 0.7f * impact.impulse / heavyImpact);
        Voice& voice = impacts_.emplace_back();
        voice.place(true, impact.point);
        voice.set(gain * world.audio().effectsVolume, 1.0f, false);
        voice.start(buffer, false);
    }
}

} // namespace sw
