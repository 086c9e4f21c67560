#pragma once

namespace sw {
class TypeRegistry;
}

namespace sitework {

// Registers every behaviour component of the game.
void registerGameTypes(sw::TypeRegistry& registry);

} // namespace sitework
