#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the components of the ground and road missions.
void registerGroundTypes(sw::TypeRegistry& registry);
