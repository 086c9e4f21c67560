/*
 * Keeps an offscreen multisampled framebuffer matched to the window and copies it across once the
 * cameras have drawn. In a frame begin comes first, rebuilding the buffers when the size or sample
 * count has changed, and resolve comes last. A framebuffer_ of 0 stands for drawing without
 * samples: OpenGL takes 0 as the window itself, so begin can bind it either way.
 */
#include "frontend/FrameTarget.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace sw {

FrameTarget::~FrameTarget() {
    release();
}

void FrameTarget::release() {
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = colour_ = depth_ = 0;
}

void FrameTarget::begin(int width, int height, int samples) {
    int most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparison, so asking for 16 where the driver offers 8 gives 8 again next
    // frame and rebuilds nothing.
    samples = std::clamp(samples, 0, most);
    if (samples != samples_ || width != width_ || height != height_) {
        release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        if (samples > 0) {
            glGenFramebuffers(1, &framebuffer_);
            glGenRenderbuffers(1, &colour_);
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, colour_);
            // No alpha: WebGL 2 blits only into a window of the same format, and a page's canvas has none.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGB8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
            // An incomplete framebuffer is dropped, and the bind below then picks the window.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                release();
                samples_ = 0;
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    if (framebuffer_) {
        // A scissor rectangle left on would cut the clear short; it limits the blit in resolve
        // too.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void FrameTarget::resolve() const {
    if (!framebuffer_) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace sw
