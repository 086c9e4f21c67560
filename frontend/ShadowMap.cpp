/*
 * Owns a depth texture with its framebuffer and works out the sun's orthographic view that fills
 * it. fit takes its texel size from the current map size, so resize comes first; sees and
 * lightMatrix then answer for the latest fit. begin changes the bound framebuffer, the viewport
 * and the scissor test and restores none of them, so the next pass sets its own.
 */
#include "frontend/ShadowMap.h"

#include <array>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace sw {

namespace {

// How far behind the fitted view the sun's camera stands, so tall things outside the view still cast into it.
constexpr float reachBehind = 80.0f;

} // namespace

ShadowMap::~ShadowMap() {
    // Makes no GL call when the map has already been released.
    resize(0);
}

void ShadowMap::resize(int size) {
    if (size == size_) {
        return;
    }
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        framebuffer_ = texture_ = 0;
    }
    size_ = size;
    if (size <= 0) {
        return;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow now returns the outcome of the depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment; GL 3.3 counts the framebuffer as incomplete unless both
    // buffers are none.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::fit(const CameraView& view, glm::vec3 towardsSun, float distance) {
    // The corners of the view's slice from the camera out to `distance`, and the sphere round them.
    const float aspect =
        view.height > 0 ? static_cast<float>(view.width) / static_cast<float>(view.height) : 1.0f;
    const glm::mat4 slice =
        glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearPlane, distance) * view.view;
    const glm::mat4 back = glm::inverse(slice);
    std::array<glm::vec3, 8> corners{};
    glm::vec3 centre(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of i pick the corner: i = 5 gives (1, -1, 1).
        const glm::vec4 p =
            back * glm::vec4(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        corners[i] = glm::vec3(p) / p.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) {
        radius = std::max(radius, glm::length(corner - centre));
    }
    // Whole units keep the texel size steady against rounding noise in the corners.
    radius = std::ceil(radius);
    // A nearly vertical sun would be parallel to the usual up vector.
    const glm::vec3 up = std::abs(towardsSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Looks from the origin, so the texel grid depends on the sun's direction and not on the
    // camera's place.
    glm::mat4 lookAt = glm::lookAtLH(glm::vec3(0.0f), -towardsSun, up);
    // Snapped to whole texels in the sun's view.
    const float texel = 2.0f * radius / static_cast<float>(std::max(size_, 1));
    glm::vec3 inLight = glm::vec3(lookAt * glm::vec4(centre, 1.0f));
    // With radius 50 and 2000 texels, a texel is 0.05 and 1.23 becomes 1.20.
    inLight.x = std::floor(inLight.x / texel) * texel;
    inLight.y = std::floor(inLight.y / texel) * texel;
    halfWidth_ = radius;
    depth_ = reachBehind + 2.0f * radius;
    // Puts the centre at depth reachBehind + radius: for radius 50 that is 130, and the sphere
    // spans 80 to 180.
    lightView_ =
        glm::translate(glm::mat4(1.0f), -inLight + glm::vec3(0.0f, 0.0f, reachBehind + radius)) * lookAt;
    lightMatrix_ = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, depth_) * lightView_;
}

bool ShadowMap::sees(glm::vec3 centre, float radius) const {
    const glm::vec3 p = glm::vec3(lightView_ * glm::vec4(centre, 1.0f));
    return std::abs(p.x) <= halfWidth_ + radius && std::abs(p.y) <= halfWidth_ + radius && p.z >= -radius &&
           p.z <= depth_ + radius;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the scissor, which could leave old depths standing.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace sw
