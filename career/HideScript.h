#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Hides its object two seconds into the mission.
class HideScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void HideFun();
};

} // namespace sitework
