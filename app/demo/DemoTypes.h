#pragma once

#include "platform/TypeRegistry.h"

namespace sitework {

// The small components of the headless demo (content/demo/); the engine's scenarios use them as probes too.
void registerDemoTypes(sw::TypeRegistry& registry);

} // namespace sitework
