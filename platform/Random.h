#pragma once

#include <cstdint>
#include <random>

namespace sw {

// The game's one source of chance; seeded, so a headless run repeats exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 1)
        : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform in [min, max].
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }
    // Uniform in [min, max), the usual integer range.
    int range(int min, int max) {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

} // namespace sw
