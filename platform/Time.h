#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sw {

// Frame and game time. Game time runs on scaled deltas; the fixed step runs on scaled time as well, so at
// scale 0 nothing physical happens.
class Time {
public:
    static constexpr float fixedStep = 0.02f;
    // Float frame times add up with rounding; a wait that is due within this is due.
    static constexpr double epsilon = 1e-5;
    // Bounds that keep a frame's work finite: a longer frame time or a larger scale is cut to these.
    static constexpr float maxFrameTime = 1.0f;
    static constexpr float maxScale = 100.0f;
    // Like any engine's catch-up cap: a frame runs at most this many fixed steps and drops the time beyond
    // them, so a slow frame cannot make the next one slower still.
    static constexpr int maxStepsPerFrame = 100;

    float scale() const { return scale_; }
    // NaN is ignored; anything else is held to 0..maxScale.
    void setScale(float scale) { scale_ = std::isnan(scale) ? scale_ : std::clamp(scale, 0.0f, maxScale); }

    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frameCount_; }
    // Physics steps since the program started.
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }

    float frameTime() const { return frameTime_; }
    // A frame time that is not above 0 (or NaN) is ignored; a longer one than maxFrameTime is cut to it.
    void setFrameTime(float seconds) {
        frameTime_ = seconds > 0.0f ? std::min(seconds, maxFrameTime) : frameTime_;
    }

private:
    friend class World;

    // Starts a frame: returns how many fixed steps it holds.
    int beginFrame() {
        ++frameCount_;
        unscaledDelta_ = frameTime_;
        delta_ = frameTime_ * scale_;
        time_ += delta_;
        accumulator_ += delta_;
        int steps = 0;
        while (accumulator_ >= fixedStep - epsilon && steps < maxStepsPerFrame) {
            accumulator_ -= fixedStep;
            ++steps;
        }
        if (steps == maxStepsPerFrame) {
            accumulator_ = 0.0;
        }
        fixedStepCount_ += static_cast<std::uint64_t>(steps);
        return steps;
    }

    float scale_ = 1.0f;
    float frameTime_ = 1.0f / 60.0f;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double time_ = 0.0;
    double accumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;
};

} // namespace sw
