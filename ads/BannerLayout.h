#pragma once

#include "platform/EnumField.h"
#include "platform/services/AdService.h"

namespace sitework {

// The size and place of a banner as the level designer picks them; the banner handler maps them to the first
// advertising service's own values.
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };
enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace sitework

template <>
struct sw::EnumNames<sitework::BannerSize> {
    static constexpr const char* kind = "BannerSize";
    static constexpr const char* names[] = {"Banner",    "SmartBanner", "MediumRectangle",
                                            "IABBanner", "Leaderboard", "Adaptive"};
};

template <>
struct sw::EnumNames<sitework::BannerPosition> {
    static constexpr const char* kind = "BannerPosition";
    static constexpr const char* names[] = {"Bottom",     "Top",         "TopLeft", "TopRight",
                                            "BottomLeft", "BottomRight", "Center"};
};

namespace sitework {

// By name: the service numbers top 0 and bottom 1.
sw::AdService::BannerPosition servicePosition(BannerPosition position);
sw::AdService::BannerSize serviceSize(BannerSize size);

} // namespace sitework
