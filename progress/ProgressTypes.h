#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the components of progress and economy.
void registerProgressTypes(sw::TypeRegistry& registry);

} // namespace sitework
