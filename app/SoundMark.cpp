/*
 * Keeps a snapshot of one-shot counts per source and clip, and later subtracts it from the live
 * counts to tell what was added.
 */
#include "app/SoundMark.h"

#include "platform/World.h"

#include <algorithm>

namespace sitework {

void SoundMark::take(const sw::World& world) {
    counts_.clear();
    for (sw::AudioSource* source : world.findObjectsOfType<sw::AudioSource>(true)) {
        counts_.push_back({source, source->oneShotsByClip()});
    }
}

int SoundMark::since(const sw::AudioSource& source, const std::string& clip) const {
    const int now = source.oneShots(clip);
    const auto it = std::find_if(counts_.begin(), counts_.end(),
                                 [&](const Counts& counts) { return counts.source.get() == &source; });
    // An unmarked source counts from zero, as does an unmarked clip below: 5 now and 3 at the mark
    // give 2, without a mark 5.
    if (it == counts_.end()) {
        return now;
    }
    const auto then = it->byClip.find(clip);
    return now - (then == it->byClip.end() ? 0 : then->second);
}

} // namespace sitework
