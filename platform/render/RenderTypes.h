#pragma once

namespace sw {

class TypeRegistry;

// Registers the drawing components: cameras, renderers, animators, particle systems and trails.
void registerRenderTypes(TypeRegistry& registry);

} // namespace sw
