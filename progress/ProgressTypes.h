#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the components of progress and economy.
void registerProgressTypes(sw::TypeRegistry& registry);
