#pragma once

#include "frontend/AudioContext.h"
#include "frontend/SoundClips.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <AL/al.h>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace sw {

class AudioSource;
class VehicleController;
class World;

// Where the player hears from: the camera drawn over the whole window.
struct Listener {
    Vec3 position;
    Vec3 forward = Vec3::forward();
    Vec3 up = Vec3::up();

    // The pose of the camera a view matrix sees from.
    static Listener fromView(const glm::mat4& view);
};

// Plays what the audio sources say through OpenAL: each source an OpenAL source with its clip while it plays
// (looping when it loops) and its one-shots over it, at its volume times the music's or the effects' volume,
// under the listener's (master) volume; a paused game (time scale 0) holds the clips, not the one-shots. A
// spatial source is heard from where its object stands, by one distance rule: full loudness within
// referenceDistance, then gain referenceDistance / distance, no quieter than at maxDistance. A source on a
// vehicle revs with it, and brings the vehicle's tyres and reversing beeper. The world's audio cues add the
// hydraulics while a slider moves a joint and the strikes of bodies, a few at a time. Without an audio device
// everything is silent.
class SoundPlayer {
public:
    static constexpr float referenceDistance = 5.0f; // metres: about where the follow camera rides
    static constexpr float maxDistance = 100.0f;     // metres
    static constexpr std::size_t maxImpacts = 4;     // strikes sounding at once

    SoundPlayer(std::filesystem::path soundsDir, AudioContext output);
    explicit SoundPlayer(std::filesystem::path soundsDir);
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    // After each frame: voices follow the sources, the listener the camera.
    void sync(const std::vector<AudioSource*>& sources, World& world, const Listener& listener);
    bool hasDevice() const { return static_cast<bool>(output_); }
    // Voices sounding now (not held), for tests.
    std::size_t voices() const;

private:
    // One OpenAL source.
    class Voice {
    public:
        Voice();
        Voice(Voice&& other) noexcept;
        Voice& operator=(Voice&& other) noexcept;
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        void start(ALuint buffer, bool loop);
        void loopWhile(bool on, ALuint buffer);
        void stop() const;
        void hold(bool held) const;
        void place(bool spatial, Vec3 position) const;
        void set(float gain, float pitch, bool loop) const;
        bool sounding() const; // playing, not held
        bool finished() const; // played to its end or stopped

    private:
        ALuint id_ = 0;
    };

    struct Tracked {
        Ref<AudioSource> source;
        Ref<VehicleController> vehicle; // the vehicle it rides on, if any
        Voice main;
        std::vector<Voice> shots;
        Voice tyres;  // a vehicle's rolling, with its engine
        Voice beeper; // and its reversing beeper
        bool playing = false;
        float time = 0.0f;
        std::string clip;
        std::map<std::string, int> oneShots;
    };

    void follow(AudioSource& source, Tracked& tracked, World& world, bool held);
    void playShots(const AudioSource& source, Tracked& tracked, World& world, float gain);
    // A quiet vehicle (held, or its engine off) neither rolls nor beeps.
    void rollWith(const VehicleController& vehicle, Tracked& tracked, World& world, bool quiet);
    void hydraulics(World& world, bool held);
    void impacts(World& world);

    AudioContext output_;
    SoundClips clips_;
    std::map<const AudioSource*, Tracked> tracked_;
    Voice hydraulics_;
    float hydraulicsGain_ = 0.0f;
    std::vector<Voice> impacts_;
    std::uint64_t heardFrame_ = 0;
};

} // namespace sw
