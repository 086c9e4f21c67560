/*
 * Binds the scene fields "material" and "mesh" directly to the renderer's private members.
 */
#include "platform/render/Renderer.h"

#include "platform/TypeRegistry.h"

namespace sw {

void Renderer::registerType(TypeRegistry& registry) {
    registry.add<Renderer>("Renderer")
        .field("material", &Renderer::material_)
        .field("mesh", &Renderer::mesh_);
}

} // namespace sw
