#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the components of free mode.
void registerFreeModeTypes(sw::TypeRegistry& registry);

} // namespace sitework
