#pragma once

namespace sw {

// The antialiased picture the cameras draw into: a multisampled colour and depth buffer the size of the
// window, resolved into the window before the widgets go on top. Without samples the cameras draw straight
// into the window.
class FrameTarget {
public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    // Binds the buffer the cameras draw into, made to fit the window and the samples asked for (as many as
    // the driver offers).
    void begin(int width, int height, int samples);
    // Copies the picture into the window and binds the window again.
    void resolve() const;
    int samples() const { return samples_; }

private:
    void release();

    int width_ = 0, height_ = 0, samples_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

} // namespace sw
