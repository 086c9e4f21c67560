#pragma once

namespace sw {

class TypeRegistry;

// The small components through which a level wires its own events to the game's operations.
void registerEventTypes(TypeRegistry& registry);

} // namespace sw
