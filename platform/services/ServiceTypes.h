#pragma once

namespace sw {

class TypeRegistry;

// Registers the component types of the outside services (the camera shake).
void registerServiceTypes(TypeRegistry& registry);

} // namespace sw
