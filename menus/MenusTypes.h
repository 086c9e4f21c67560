#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the components of the menus and the garage.
void registerMenusTypes(sw::TypeRegistry& registry);

} // namespace sitework
