#pragma once

#include "platform/Component.h"
#include "platform/EnumField.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// On a panel: a full-screen ad when the panel opens, an interstitial at the level selection, the second
// service's default video at the pause dialog.
class Adscaller_Orn : public sw::Component {
public:
    enum class AdLocation { Selection, Pause };

    AdLocation adLocation = AdLocation::Selection;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
};

} // namespace sitework

template <>
struct sw::EnumNames<sitework::Adscaller_Orn::AdLocation> {
    static constexpr const char* kind = "AdLocation";
    static constexpr const char* names[] = {"Selection", "Pause"};
};
