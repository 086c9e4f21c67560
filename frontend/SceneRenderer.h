#pragma once

#include "frontend/CameraView.h"
#include "frontend/MeshLibrary.h"
#include "frontend/ShaderProgram.h"

#include <array>
#include <string>
#include <vector>

namespace sw {

class LayerTable;
class Renderer;

// Draws every active renderer through each camera, one instanced draw call per shape and camera, flat-shaded
// under one sun and an ambient light, over the ground grid.
class SceneRenderer {
public:
    SceneRenderer();

    // The frame's renderers, sorted by shape once for every camera.
    void collect(const std::vector<const Renderer*>& renderers, const LayerTable& layers);
    // Clears the camera's rectangle to its background and draws what it sees. `windowHeight` in pixels.
    void draw(const CameraView& view, int windowHeight);

    // How many renderers the last collect found.
    std::size_t instances() const;

private:
    struct Batch {
        std::vector<float> data; // MeshLibrary::instanceFloats per instance
        std::vector<int> layers; // one per instance
    };

    ShaderProgram program_;
    MeshLibrary meshes_;
    std::array<Batch, 5> batches_;
    const LayerTable* layerNames_ = nullptr;
    std::vector<float> visible_;
};

} // namespace sw
