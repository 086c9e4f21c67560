#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>

namespace sw {

// The light of the site for one view, in linear colour: the sun, the sky's and the ground's bounce, and the
// haze that fades the distance into the horizon. Both the meshes and the effects are lit by it.
struct Lighting {
    glm::vec3 towardsSun;
    glm::vec3 sunColor;
    glm::vec3 skyLight;
    glm::vec3 groundLight;
    glm::vec3 horizon; // also the fog's colour
    glm::vec3 zenith;
    float fogDensity = 0.0f; // per metre; 0 for a map view

    // The sky of a camera whose background is `background`: its zenith, fading to a pale haze at the horizon.
    static Lighting forBackground(Color background, bool hazy);
};

} // namespace sw
