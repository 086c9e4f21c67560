#pragma once

namespace sw {

class TypeRegistry;

// Registers the engine's own component types (physics, widgets, audio, rendering, ...).
void registerPlatformTypes(TypeRegistry& registry);

} // namespace sw
