/*
 * Works out one view's light from its background colour: the sun and the two ambient lights are
 * fixed, while the horizon and the zenith follow the background.
 */
#include "frontend/Lighting.h"

#include <cmath>

namespace sw {

namespace {

// Negative channels are raised to 0 first, as a power of a negative base is undefined; 0.5 becomes
// about 0.22.
glm::vec3 linear(glm::vec3 srgb) {
    return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(2.2f));
}

} // namespace

Lighting Lighting::forBackground(Color background, bool hazy) {
    const glm::vec3 sky(background.r, background.g, background.b);
    Lighting light;
    light.towardsSun = glm::normalize(glm::vec3(0.4f, 0.8f, -0.45f));
    light.sunColor = glm::vec3(1.05f, 0.98f, 0.88f);
    light.skyLight = linear(glm::vec3(0.62f, 0.7f, 0.8f)) * 0.9f;
    light.groundLight = linear(glm::vec3(0.45f, 0.4f, 0.34f)) * 0.6f;
    light.horizon = linear(glm::mix(sky, glm::vec3(0.88f, 0.88f, 0.86f), 0.5f));
    light.zenith = linear(sky * 0.8f);
    light.fogDensity = hazy ? 1.0f / 260.0f : 0.0f;
    return light;
}

} // namespace sw
