#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the components of the ground and road missions.
void registerGroundTypes(sw::TypeRegistry& registry);

} // namespace sitework
