#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

class ChildScript;

// Hears the collisions its children report, for the debug log only.
class ParentScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void CollisionDetected(ChildScript& childScript);
};

} // namespace sitework
