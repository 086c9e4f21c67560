#pragma once

#include "platform/TypeRegistry.h"

namespace sw {

// Registers the engine's own component types (physics, widgets, audio, rendering, ...).
void registerPlatformTypes(TypeRegistry& registry);

} // namespace sw
