#pragma once

#include "platform/EnumCodec.h"
#include "platform/services/AdService.h"

#include <array>

// The size and place of a banner as the level designer picks them; the banner handler maps them to the first
// advertising service's own values.
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };
enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };

inline constexpr std::array<const char*, 6> bannerSizeNames{"Banner",    "SmartBanner", "MediumRectangle",
                                                            "IABBanner", "Leaderboard", "Adaptive"};
inline constexpr std::array<const char*, 7> bannerPositionNames{
    "Bottom", "Top", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};

template <>
struct sw::FieldCodec<BannerSize> : sw::EnumCodec<BannerSize, bannerSizeNames> {};
template <>
struct sw::FieldCodec<BannerPosition> : sw::EnumCodec<BannerPosition, bannerPositionNames> {};

// By name: the service numbers top 0 and bottom 1.
sw::AdService::BannerPosition servicePosition(BannerPosition position);
sw::AdService::BannerSize serviceSize(BannerSize size);
