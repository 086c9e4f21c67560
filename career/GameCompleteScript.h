#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Marks the mission-complete dialog.
class GameCompleteScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
