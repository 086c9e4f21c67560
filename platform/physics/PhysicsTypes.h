#pragma once

namespace sw {

class TypeRegistry;

// Registers the physics components: colliders, rigid bodies, hinges, wheels and the vehicle controller.
void registerPhysicsTypes(TypeRegistry& registry);

} // namespace sw
