/*
 * Finds, decodes and caches sound clips as OpenAL buffers. The first request for a name picks its
 * file, decodes it to 16-bit mono or stereo and uploads it; later ones are answered from the map.
 * A failure gives a warning and 0, which is cached too, so the clip is not tried again. The object
 * owns the buffers, and loading and destruction need the OpenAL context current.
 */
#include "frontend/SoundClips.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <SDL.h>
#include <stb_vorbis.h>
#include <vector>

namespace sw {

namespace {

// `samples` counts every channel: one second of stereo at 44100 Hz is 88200 entries.
struct Pcm {
    std::vector<short> samples; // interleaved
    int channels = 0;
    int rate = 0;
};

std::optional<Pcm> decodeOgg(const std::filesystem::path& file) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &output);
    // stb_vorbis allocates with malloc; owning the block before the checks frees it on each
    // return.
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    // More than two channels are refused, as load knows just the mono and stereo formats.
    if (frames < 0 || !output || channels < 1 || channels > 2) {
        return std::nullopt;
    }
    return Pcm{{output, output + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels)},
               channels,
               rate};
}

std::optional<Pcm> decodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        return std::nullopt;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    // More than two channels are mixed down to two; the sample rate is kept.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels,
                          spec.freq) < 0) {
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs room for the largest step: 1000 bytes with a
    // len_mult of 2 take 2000.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::copy_n(data, length, buffer.begin());
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        return std::nullopt;
    }
    // len_cvt is set by the conversion, so without one the loaded length counts.
    const std::size_t bytes = static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len);
    Pcm pcm{std::vector<short>(bytes / sizeof(short)), channels, spec.freq};
    std::copy_n(buffer.data(), pcm.samples.size() * sizeof(short),
                reinterpret_cast<Uint8*>(pcm.samples.data()));
    return pcm;
}

} // namespace

SoundClips::SoundClips(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

SoundClips::~SoundClips() {
    for (const auto& [name, buffer] : buffers_) {
        if (buffer) {
            // OpenAL refuses to delete a buffer still attached to a source, so the sources have to
            // go first.
            alDeleteBuffers(1, &buffer);
        }
    }
}

ALuint SoundClips::buffer(const std::string& name, Log& log) {
    if (auto it = buffers_.find(name); it != buffers_.end()) {
        return it->second;
    }
    return buffers_[name] = load(name, log);
}

ALuint SoundClips::load(const std::string& name, Log& log) const {
    const std::filesystem::path ogg = folder_ / (name + ".ogg");
    const std::filesystem::path wav = folder_ / (name + ".wav");
    // The ogg wins when both files exist, and the wav is not tried if it fails to decode.
    const bool compressed = std::filesystem::exists(ogg);
    if (!compressed && !std::filesystem::exists(wav)) {
        log.warning("sound clip " + name + " has no file " + wav.string() + " or " + ogg.string() +
                    ": it stays silent");
        return 0;
    }
    const std::filesystem::path& file = compressed ? ogg : wav;
    const std::optional<Pcm> pcm = compressed ? decodeOgg(file) : decodeWav(file);
    if (!pcm || pcm->samples.empty()) {
        log.warning("sound clip " + name + " cannot be read from " + file.string() + ": it stays silent");
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm->samples.data(),
                 static_cast<ALsizei>(pcm->samples.size() * sizeof(short)), pcm->rate);
    // One check covers both calls, as OpenAL keeps the first error until it is read.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        log.warning("sound clip " + name + " cannot be played from " + file.string() + ": it stays silent");
        return 0;
    }
    return buffer;
}

} // namespace sw
