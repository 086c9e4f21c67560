#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

// Registers the components of a career mission.
void registerCareerTypes(sw::TypeRegistry& registry);
