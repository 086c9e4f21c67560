#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the advertising components.
void registerAdsTypes(sw::TypeRegistry& registry);

} // namespace sitework
