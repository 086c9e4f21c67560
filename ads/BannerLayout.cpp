/*
 * Translates the game's banner positions and sizes into the ad service's enums case by case, so
 * the two sets need not share an order or numbering. A new enumerator needs its own case, or it
 * ends in the fallback after the switch.
 */
#include "ads/BannerLayout.h"

namespace sitework {

sw::AdService::BannerPosition servicePosition(BannerPosition position) {
    using Service = sw::AdService::BannerPosition;
    switch (position) {
    case BannerPosition::Bottom:
        return Service::Bottom;
    case BannerPosition::Top:
        return Service::Top;
    case BannerPosition::TopLeft:
        return Service::TopLeft;
    case BannerPosition::TopRight:
        return Service::TopRight;
    case BannerPosition::BottomLeft:
        return Service::BottomLeft;
    case BannerPosition::BottomRight:
        return Service::BottomRight;
    case BannerPosition::Center:
        return Service::Center;
    }
    // Reached by a value that matches no case, such as an integer cast to the enum.
    return Service::Bottom;
}

sw::AdService::BannerSize serviceSize(BannerSize size) {
    using Service = sw::AdService::BannerSize;
    switch (size) {
    case BannerSize::Banner:
        return Service::Banner;
    case BannerSize::SmartBanner:
        return Service::SmartBanner;
    case BannerSize::MediumRectangle:
        return Service::MediumRectangle;
    case BannerSize::IABBanner:
        return Service::IABBanner;
    case BannerSize::Leaderboard:
        return Service::Leaderboard;
    case BannerSize::Adaptive:
        return Service::Adaptive;
    }
    // The fallback matches the default size of BannerHandler, so an unmatched value gets the same
    // size as an unset one.
    return Service::SmartBanner;
}

} // namespace sitework
