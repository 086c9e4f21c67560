#pragma once

#include "platform/TypeRegistry.h"

namespace sw {

// Registers the component types of the outside services (the camera shake).
void registerServiceTypes(TypeRegistry& registry);

} // namespace sw
