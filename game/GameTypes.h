#pragma once

#include "platform/TypeRegistry.h"

namespace sitework {

// Registers every behaviour component of the game.
void registerGameTypes(sw::TypeRegistry& registry);

} // namespace sitework
