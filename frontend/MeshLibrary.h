#pragma once

#include "platform/render/PrimitiveMesh.h"

#include <array>
#include <cstddef>

namespace sw {

// The built-in shapes on the graphics card. Boxes, wedges and planes are flat-shaded; round shapes (sphere,
// capsule, cylinder sides, cone, torus, rounded box, track loop) have smooth normals. Sizes are the usual
// engine's: a unit box, sphere and plane of 10 m; capsule, cylinder and cone 2 m tall; the others are
// documented with the scene format. Each mesh has its own vertex array, indexed so shared corners are shaded
// once, reading per-instance data from `instanceBuffer()`; the shapes are uploaded once.
class MeshLibrary {
public:
    // Floats per instance: the pose matrix, the colour, the texture offset and whether it shows stripes, the
    // emission and roughness, the surface.
    static constexpr int instanceFloats = 16 + 4 + 3 + 4 + 1;
    static constexpr std::size_t meshCount = 10;

    MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;
    ~MeshLibrary();

    // Draws `count` instances whose data is bound in the instance buffer.
    void draw(PrimitiveMesh mesh, int count) const;
    unsigned instanceBuffer() const { return instanceBuffer_; }
    // The radius of a sphere about the shape's centre that holds it, at scale 1.
    static float boundingRadius(PrimitiveMesh mesh);

private:
    struct Gpu {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0; // bound with the vertex array
        int indices = 0;
    };

    std::array<Gpu, meshCount> meshes_{};
    unsigned instanceBuffer_ = 0;
};

} // namespace sw
