#pragma once

#include "platform/render/PrimitiveMesh.h"

#include <array>
#include <cstddef>

namespace sw {

// The built-in shapes on the graphics card, flat-shaded (every triangle its own normal), plus the site's
// ground grid. Sizes are the usual engine's: a unit box, sphere and plane of 10 m; capsule and cylinder 2 m
// tall. Each mesh has its own vertex array with room for per-instance data in `instanceBuffer()`.
class MeshLibrary {
public:
    // Floats per instance: the pose matrix, the colour, the texture offset and whether it shows stripes.
    static constexpr int instanceFloats = 16 + 4 + 3;

    MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;
    ~MeshLibrary();

    // Draws `count` instances whose data is bound in the instance buffer.
    void draw(PrimitiveMesh mesh, int count) const;
    void drawGrid() const;
    unsigned instanceBuffer() const { return instanceBuffer_; }

private:
    struct Gpu {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        int vertices = 0;
    };

    static constexpr std::size_t meshCount = 5;
    std::array<Gpu, meshCount + 1> meshes_{}; // the last one is the grid
    unsigned instanceBuffer_ = 0;
};

} // namespace sw
