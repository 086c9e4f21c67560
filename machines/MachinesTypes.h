#pragma once

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Registers the control sliders and the machine rig.
void registerMachinesTypes(sw::TypeRegistry& registry);

} // namespace sitework
