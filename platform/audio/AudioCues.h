#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sw {

// Things the game does that a window hears but no rule reads: joints a slider moved and bodies striking
// each other, noted where they happen. Each list holds the current frame's notes only, and at most `cap` of
// them, so a headless run that never reads them keeps nothing.
class AudioCues {
public:
    struct Impact {
        Vec3 point;
        float impulse = 0.0f; // newton seconds
    };

    static constexpr std::size_t cap = 16;

    void jointMoved(std::uint64_t frame, Vec3 where);
    // The strongest `cap` impacts of the frame are kept.
    void impact(std::uint64_t frame, Vec3 point, float impulse);

    // What frame `frame` noted; empty once a later frame has begun noting.
    std::span<const Vec3> jointsMoved(std::uint64_t frame) const;
    std::span<const Impact> impacts(std::uint64_t frame) const;

private:
    void begin(std::uint64_t frame);

    std::uint64_t frame_ = 0;
    std::vector<Vec3> joints_;
    std::vector<Impact> impacts_;
};

} // namespace sw
