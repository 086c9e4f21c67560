#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the components of free mode.
void registerFreeModeTypes(sw::TypeRegistry& registry);
