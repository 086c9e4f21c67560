#pragma once

#include "platform/Ref.h"

#include <filesystem>
#include <map>
#include <memory>
#include <SDL.h>
#include <set>
#include <string>
#include <vector>

namespace sw {

class AudioSource;
class Log;
class World;

// Plays what the audio sources say through SDL audio: each source's clip while it plays (looping when it
// loops), its one-shots over it, at its volume times the listener's. A clip is the WAV file of its name under
// the sounds folder; a clip without a file stays silent and is logged once. Without an audio device
// everything is silent.
class SoundPlayer {
public:
    explicit SoundPlayer(std::filesystem::path soundsDir);
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    // After each frame: voices follow the sources.
    void sync(const std::vector<AudioSource*>& sources, World& world);
    bool hasDevice() const { return device_ != 0; }
    // Voices sounding now, for tests.
    std::size_t voices() const;

private:
    using Samples = std::vector<float>; // interleaved stereo at the device's rate

    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t at = 0; // floats into the samples
        float volume = 1.0f;
        bool loop = false;
        bool held = false; // a paused game holds it where it is
        bool oneShot = false;
        const AudioSource* source = nullptr;
    };

    struct Tracked {
        Ref<AudioSource> source;
        bool playing = false;
        float time = 0.0f;
        std::string clip;
        int oneShots = 0;
    };

    static void mixInto(void* self, Uint8* stream, int bytes);
    void mix(float* out, std::size_t floats);
    std::shared_ptr<const Samples> clip(const std::string& name, Log& log);
    void follow(const AudioSource& source, Tracked& tracked, float gain, bool held, Log& log);

    std::filesystem::path soundsDir_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::map<std::string, std::shared_ptr<const Samples>> clips_; // null: no file
    std::map<const AudioSource*, Tracked> tracked_;
    std::vector<Voice> voices_; // touched by the audio thread under the device lock
};

} // namespace sw
