#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// On a panel: the medium rectangle is up while the panel is open.
class MediumBanner : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
    void onDisable() override;
};

} // namespace sitework
