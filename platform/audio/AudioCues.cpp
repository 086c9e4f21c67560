/*
 * Collects one frame's sound cues in two capped lists. Both noting methods go through begin, which
 * empties the lists when the frame number changes; readers get views of these lists, which a later
 * note may invalidate.
 */
#include "platform/audio/AudioCues.h"

#include <algorithm>

namespace sw {

void AudioCues::begin(std::uint64_t frame) {
    if (frame != frame_) {
        frame_ = frame;
        joints_.clear();
        impacts_.clear();
    }
}

void AudioCues::jointMoved(std::uint64_t frame, Vec3 where) {
    begin(frame);
    if (joints_.size() < cap) {
        joints_.push_back(where);
    }
}

void AudioCues::impact(std::uint64_t frame, Vec3 point, float impulse) {
    begin(frame);
    if (impacts_.size() < cap) {
        impacts_.push_back({point, impulse});
        return;
    }
    // The list is full here, so a weakest entry exists. Against a weakest of 2, an impulse of 3
    // replaces it and another 2 is dropped.
    auto weakest = std::min_element(impacts_.begin(), impacts_.end(),
                                    [](const Impact& a, const Impact& b) { return a.impulse < b.impulse; });
    if (weakest->impulse < impulse) {
        *weakest = {point, impulse};
    }
}

std::span<const Vec3> AudioCues::jointsMoved(std::uint64_t frame) const {
    return frame == frame_ ? std::span<const Vec3>(joints_) : std::span<const Vec3>();
}

std::span<const AudioCues::Impact> AudioCues::impacts(std::uint64_t frame) const {
    return frame == frame_ ? std::span<const Impact>(impacts_) : std::span<const Impact>();
}

} // namespace sw
