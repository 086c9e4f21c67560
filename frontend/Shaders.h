#pragma once

namespace sw::shaders {

// GLSL written for "#version 330 core" and valid as "#version 300 es" too: the browser build swaps the
// version line (gl::withVersionLine) and changes nothing else.

// Meshes lit by the sun (with its shadow map), the sky and the ground, with surface detail and fog.
extern const char* const litVertex;
extern const char* const litFragment;
// The same light worked out per vertex, without shadows or detail: the Low quality level, whose cost per
// pixel is that of a flat colour.
extern const char* const vertexLitVertex;
extern const char* const vertexLitFragment;
// The depth of the meshes as the sun sees them.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
// The sky behind everything: a gradient from the horizon's haze to the zenith.
extern const char* const skyVertex;
extern const char* const skyFragment;
// Camera-facing soft sprites and ribbons, lit by the same sun and hazed by the same fog.
extern const char* const spriteVertex;
extern const char* const spriteFragment;

} // namespace sw::shaders
