#pragma once

#include "frontend/CameraView.h"
#include "frontend/FrameTarget.h"
#include "frontend/MeshLibrary.h"
#include "frontend/ParticleEffects.h"
#include "frontend/RenderQuality.h"
#include "frontend/ShaderProgram.h"
#include "frontend/ShadowMap.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace sw {

class LayerTable;
class LayerFilter;
struct Lighting;
class Renderer;
struct DrawList;

// Draws every active renderer, cable and effect through each camera: under a sky that hazes into the
// distance, lit by the sun (with a shadow map fitted to the camera's view), the sky and the ground, in linear
// light written out gamma-correct, antialiased as the quality level asks. One instanced draw call per shape
// and camera for the meshes, one per shape for the shadows of what the sun sees, two for the effects.
class SceneRenderer {
public:
    SceneRenderer();

    void setQuality(const RenderQuality& quality) { quality_ = quality; }
    const RenderQuality& quality() const { return quality_; }

    // The frame's renderers and cables, sorted by shape once for every camera, and its effects stepped by
    // `seconds` of game time.
    void collect(const DrawList& scene, const LayerTable& layers, float seconds);
    // Before the first camera: the antialiased target, fitted to the window.
    void beginFrame(int windowWidth, int windowHeight);
    // Clears the camera's rectangle to its sky or background and draws what it sees.
    void draw(const CameraView& view, int windowHeight);
    // After the last camera: the picture into the window, for the widgets to go over.
    void endFrame();

    // How many renderers the last collect found.
    std::size_t instances() const;
    // Draw calls since beginFrame.
    int drawCalls() const { return drawCalls_; }
    const ParticleEffects& effects() const { return effects_; }

private:
    struct Batch {
        std::vector<float> data;          // MeshLibrary::instanceFloats per instance
        std::vector<int> layers;          // one per instance
        std::vector<glm::vec4> bounds;    // centre and radius, one per instance
        std::vector<unsigned char> casts; // whether it throws a shadow
    };

    void add(PrimitiveMesh mesh, const float* instance, int layer, bool casts);
    void drawShadows(const std::vector<std::vector<std::size_t>>& visible);
    void upload(const Batch& batch, const std::vector<std::size_t>& which);
    // The lit program for the quality level, its light and view set.
    const ShaderProgram& useLight(const CameraView& view, const Lighting& light, bool shadows);
    void drawSky(const glm::mat4& viewProjection, const Lighting& light);

    ShaderProgram lit_;
    ShaderProgram vertexLit_;
    ShaderProgram shadow_;
    ShaderProgram sky_;
    MeshLibrary meshes_;
    ShadowMap shadowMap_;
    FrameTarget target_;
    ParticleEffects effects_;
    RenderQuality quality_;
    unsigned skyArray_ = 0;
    std::array<Batch, MeshLibrary::meshCount> batches_;
    const LayerTable* layerNames_ = nullptr;
    std::vector<float> scratch_;
    int drawCalls_ = 0;
};

} // namespace sw
