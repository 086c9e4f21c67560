#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Marks the ground of the site.
class GroundScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
