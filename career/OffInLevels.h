#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Removes its object from the demolition missions 3 to 6.
class OffInLevels : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void start() override;
};

} // namespace sitework
