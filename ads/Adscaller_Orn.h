#pragma once

#include "platform/Component.h"
#include "platform/EnumCodec.h"

#include <array>

namespace sw {
class TypeRegistry;
} // namespace sw

// On a panel: a full-screen ad when the panel opens, an interstitial at the level selection, the second
// service's default video at the pause dialog.
class Adscaller_Orn : public sw::Component {
public:
    enum class AdLocation { Selection, Pause };

    AdLocation adLocation = AdLocation::Selection;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
};

inline constexpr std::array<const char*, 2> adLocationNames{"Selection", "Pause"};

template <>
struct sw::FieldCodec<Adscaller_Orn::AdLocation> : sw::EnumCodec<Adscaller_Orn::AdLocation, adLocationNames> {
};
