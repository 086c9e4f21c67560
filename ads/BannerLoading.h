#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// On a panel: the bottom banner is up while the panel is open.
class BannerLoading : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
    void onDisable() override;
};

} // namespace sitework
