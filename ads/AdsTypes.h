#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the advertising components.
void registerAdsTypes(sw::TypeRegistry& registry);
