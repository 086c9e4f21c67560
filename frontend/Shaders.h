#pragma once

#include <string>

namespace sw::shaders {

// GLSL written for "#version 330 core" and valid as "#version 300 es" too: the browser build swaps the
// version line (gl::withVersionLine) and changes nothing else. Each is put together from shared chunks
// (colour space, fog, sunlight, surface detail) when the program starts.

// Meshes lit by the sun (with its shadow map), the sky and the ground, with surface detail and fog.
extern const std::string litVertex;
extern const std::string litFragment;
// The same light worked out per vertex, without shadows or detail: the Low quality level, whose cost per
// pixel is that of a flat colour.
extern const std::string vertexLitVertex;
extern const std::string vertexLitFragment;
// The depth of the meshes as the sun sees them.
extern const std::string shadowVertex;
extern const std::string shadowFragment;
// The sky behind everything: a gradient from the horizon's haze to the zenith.
extern const std::string skyVertex;
extern const std::string skyFragment;
// Camera-facing soft sprites and ribbons, lit by the same sun and hazed by the same fog.
extern const std::string spriteVertex;
extern const std::string spriteFragment;

} // namespace sw::shaders
