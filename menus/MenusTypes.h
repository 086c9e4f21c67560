#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the components of the menus and the garage.
void registerMenusTypes(sw::TypeRegistry& registry);
