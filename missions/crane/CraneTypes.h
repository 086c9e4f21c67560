#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the crane and forklift rigs, the placement objectives and the demolition objectives.
void registerCraneTypes(sw::TypeRegistry& registry);

} // namespace sitework
