#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The "loading ad" cover: goes away on its own shortly after it is shown.
class DestroyAdsLoadPannel : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
};

} // namespace sitework
