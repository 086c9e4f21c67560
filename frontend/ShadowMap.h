#pragma once

#include "frontend/CameraView.h"

#include <glm/glm.hpp>

namespace sw {

// The sun's depth map, fitted each frame round the part of the camera's view nearest to it, so its texels
// go where the player looks. The fit moves in whole texels, so shadow edges do not crawl as the camera moves.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // A map of `size` texels a side; 0 releases it.
    void resize(int size);
    int size() const { return size_; }

    // Fits the sun's view round the camera's view out to `distance` metres. `towardsSun` is a unit vector.
    void fit(const CameraView& view, glm::vec3 towardsSun, float distance);
    const glm::mat4& lightMatrix() const { return lightMatrix_; }
    // Whether a sphere lies in the sun's view: what the shadow pass draws.
    bool sees(glm::vec3 centre, float radius) const;

    // Binds the map as the target of the shadow pass, cleared.
    void begin() const;
    unsigned texture() const { return texture_; }

private:
    int size_ = 0;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    glm::mat4 lightView_{1.0f};
    glm::mat4 lightMatrix_{1.0f};
    float halfWidth_ = 1.0f;
    float depth_ = 1.0f;
};

} // namespace sw
