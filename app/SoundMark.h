#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace sw {
class World;
} // namespace sw

namespace sitework {

// The one-shot counts of every sound source at a moment of a scenario, so later expectations count what
// played since then ("the counter clip plays once per tick").
class SoundMark {
public:
    void take(const sw::World& world);
    void clear() { counts_.clear(); }
    // One-shots of the clip the source played since the mark (all of them when it came after the mark).
    int since(const sw::AudioSource& source, const std::string& clip) const;

private:
    struct Counts {
        sw::Ref<sw::AudioSource> source;
        std::map<std::string, int> byClip;
    };
    std::vector<Counts> counts_;
};

} // namespace sitework
