#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the components of a career mission.
void registerCareerTypes(sw::TypeRegistry& registry);

} // namespace sitework
