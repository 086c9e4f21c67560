#pragma once

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace sw {

class TypeRegistry;

// Draws an object's mesh with its material; hidden by disabling the component.
class Renderer : public Component {
public:
    // This renderer's own material: changing it changes this object only.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(Material material) { material_ = std::move(material); }

    static void registerType(TypeRegistry& registry);

private:
    Material material_;
};

} // namespace sw
