/*
 * Each frame sync compares the sources with what tracked_ remembers of the last frame, and follow
 * turns the differences into voices that start, change or stop. Meanwhile SDL's audio thread calls
 * mixInto, and mix adds the voices into the output and drops the finished ones. Both threads use
 * voices_, so the main thread touches it only under a DeviceLock, the lock SDL itself holds during
 * the callback. clips_ and tracked_ stay with the main thread.
 */
#include "frontend/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

namespace {

constexpr int rate = 44100;

// Holds the device still while the main thread changes the voices.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device)
        : device_(device) {
        if (device_) {
            SDL_LockAudioDevice(device_);
        }
    }
    ~DeviceLock() {
        if (device_) {
            SDL_UnlockAudioDevice(device_);
        }
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

} // namespace

SoundPlayer::SoundPlayer(std::filesystem::path soundsDir)
    : soundsDir_(std::move(soundsDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SoundPlayer::mixInto;
    wanted.userdata = this;
    // Allowing no changes makes SDL convert for the hardware, so mix can rely on stereo floats.
    // The device opens paused and calls back only once unpaused.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (device_) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

SoundPlayer::~SoundPlayer() {
    if (device_) {
        // Closing ends the callbacks before voices_ is destroyed.
        SDL_CloseAudioDevice(device_);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SoundPlayer::voices() const {
    DeviceLock lock(device_);
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.held; }));
}

// SDL counts bytes: 1024 stereo frames arrive as 8192 bytes, which are 2048 floats.
void SoundPlayer::mixInto(void* self, Uint8* stream, int bytes) {
    static_cast<SoundPlayer*>(self)->mix(reinterpret_cast<float*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(float));
}

void SoundPlayer::mix(float* out, std::size_t floats) {
    std::fill(out, out + floats, 0.0f);
    for (Voice& voice : voices_) {
        const Samples& samples = *voice.samples;
        // A looping voice wraps within the buffer: with 6 floats in the clip and 8 to fill, it
        // plays 0 to 5, then 0 and 1. Held voices keep their position.
        for (std::size_t i = 0; i < floats && !voice.held && voice.at < samples.size(); ++i) {
            out[i] += samples[voice.at++] * voice.volume;
            if (voice.at >= samples.size() && voice.loop) {
                voice.at = 0;
            }
        }
    }
    // Looping voices were wound back to 0 above, so only those that ran out go.
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    // Voices add up and can leave the range: 0.7 and 0.6 make 1.3, cut to 1.
    for (std::size_t i = 0; i < floats; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

std::shared_ptr<const SoundPlayer::Samples> SoundPlayer::clip(const std::string& name, Log& log) {
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    // The null entry is made before loading, so a failure is remembered and later calls return
    // null without another warning.
    std::shared_ptr<const Samples>& loaded = clips_[name];
    const std::filesystem::path file = soundsDir_ / (name + ".wav");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        log.warning("sound clip " + name + " has no file " + file.string() + ": it stays silent");
        return loaded;
    }
    SDL_AudioCVT convert{};
    SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2,
                      spec_.freq ? spec_.freq : rate);
    // SDL converts in place, so the buffer must have room for the largest intermediate size, not
    // just the file's bytes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::copy_n(data, length, buffer.begin());
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        log.warning("sound clip " + name + " cannot be converted: " + SDL_GetError());
        return loaded;
    }
    // At an unchanged rate, 1000 bytes of 16-bit mono become 4000 bytes of stereo floats, so 1000
    // samples.
    const std::size_t bytes = static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len);
    auto samples = std::make_shared<Samples>(bytes / sizeof(float));
    std::copy_n(buffer.data(), samples->size() * sizeof(float), reinterpret_cast<Uint8*>(samples->data()));
    loaded = samples;
    return loaded;
}

void SoundPlayer::sync(const std::vector<AudioSource*>& sources, World& world) {
    const float listener = world.audio().listenerVolume;
    const bool held = world.time().scale() == 0.0f;
    std::set<const AudioSource*> seen;
    for (AudioSource* source : sources) {
        Tracked& tracked = tracked_[source];
        if (!tracked.source) {
            tracked.source = Ref<AudioSource>(source);
        }
        seen.insert(source);
        // A muted source keeps its voices moving at zero gain, so unmuting picks up where the
        // sound has got to.
        const float gain = source->mute() ? 0.0f : source->volume() * listener;
        follow(*source, tracked, gain, held, world.log());
    }
    // Sources that went, or stopped being active and enabled: their sounds stop.
    DeviceLock lock(device_);
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // One-shots stop too. The pointer is only compared, never followed, as the source may be
        // gone.
        std::erase_if(voices_, [&](const Voice& v) { return v.source == it->first; });
        it = tracked_.erase(it);
    }
}

void SoundPlayer::follow(const AudioSource& source, Tracked& tracked, float gain, bool held, Log& log) {
    const bool playing = source.isPlaying();
    // Started, started again from the top, or given another clip.
    const bool started =
        playing && (!tracked.playing || source.time() < tracked.time || source.clip().name != tracked.clip);
    std::shared_ptr<const Samples> main =
        started && !source.clip().empty() ? clip(source.clip().name, log) : nullptr;
    std::shared_ptr<const Samples> shot;
    // The count only shows that something new was fired: going from 2 to 5 between two frames adds
    // one voice, for the last clip.
    if (source.oneShots() > tracked.oneShots && !source.lastOneShot().empty()) {
        shot = clip(source.lastOneShot(), log);
    }
    // Taken after the clips are loaded, so reading files does not hold up the audio thread.
    DeviceLock lock(device_);
    for (Voice& voice : voices_) {
        if (voice.source != &source) {
            continue;
        }
        voice.volume = gain;
        // One-shots ignore whether their source is playing and wait only while the time scale is
        // 0.
        voice.held = held || (!voice.oneShot && !playing);
        if (!voice.oneShot) {
            voice.loop = source.loop();
        }
    }
    // Removing the old clip voice before a restart keeps at most one per source; one-shots play
    // on.
    if (!playing || started) {
        std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
    }
    // Without a device nothing would mix the voices or drop finished ones, so none are added.
    if (main && device_) {
        voices_.push_back({main, 0, gain, source.loop(), held, false, &source});
    }
    if (shot && device_) {
        voices_.push_back({shot, 0, gain, false, held, true, &source});
    }
    tracked.playing = playing;
    tracked.time = source.time();
    tracked.clip = source.clip().name;
    tracked.oneShots = source.oneShots();
}

} // namespace sw
