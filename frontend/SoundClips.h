#pragma once

#include <AL/al.h>
#include <filesystem>
#include <map>
#include <string>

namespace sw {

class Log;

// The clips under the sounds folder as OpenAL buffers, loaded the first time they are asked for: NAME.ogg
// (Ogg Vorbis, decoded by stb_vorbis) or else NAME.wav. A clip without a file is logged once and stays
// silent.
class SoundClips {
public:
    explicit SoundClips(std::filesystem::path folder);
    SoundClips(const SoundClips&) = delete;
    SoundClips& operator=(const SoundClips&) = delete;
    ~SoundClips();

    // The clip's buffer, or 0 when it has none.
    ALuint buffer(const std::string& name, Log& log);

private:
    ALuint load(const std::string& name, Log& log) const;

    std::filesystem::path folder_;
    std::map<std::string, ALuint> buffers_; // 0: no file
};

} // namespace sw
