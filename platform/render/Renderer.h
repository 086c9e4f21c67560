#pragma once

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveMesh.h"

namespace sw {

class TypeRegistry;

// Draws an object's mesh (a built-in shape scaled by its transform) with its material; hidden by disabling
// the component.
class Renderer : public Component {
public:
    // This renderer's own material: changing it changes this object only.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(Material material) { material_ = std::move(material); }
    PrimitiveMesh mesh() const { return mesh_; }
    void setMesh(PrimitiveMesh mesh) { mesh_ = mesh; }

    static void registerType(TypeRegistry& registry);

private:
    Material material_;
    PrimitiveMesh mesh_ = PrimitiveMesh::Box;
};

} // namespace sw
