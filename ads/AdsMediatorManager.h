#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/AdService.h"

#include <set>
#include <string>
#include <vector>

namespace sw {
class TypeRegistry;
} // namespace sw

// The one way the screens ask for advertising: bottom banners, medium rectangles, interstitials and rewarded
// videos of the first advertising service. Created in the first scene and kept for the whole run.
class AdsMediatorManager : public sw::Component {
public:
    // The first mediator that woke; every caller goes through it.
    static sw::Ref<AdsMediatorManager> instance;

    // Ad unit identifiers per format, in priority order; each format is served by its first unit.
    std::vector<std::string> bannerAdUnitIds{"banner"};
    std::vector<std::string> RectbannerAdUnitIds{"rect-banner"};
    std::vector<std::string> interstitalAdUnitIds{"interstitial"};
    std::vector<std::string> rewardAdUnitIds{"rewarded"};

    bool isSmartBannerShowing = false;
    bool isRectBannerShowing = false;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Hides any banner shown before, then shows a loaded one; without one, asks for one and shows nothing.
    void showBanner();
    // Harmless when no banner is on screen.
    void hideBanner();
    void ShowRectBanner();
    void HideRectBanner();
    // True when an interstitial was shown; otherwise one is asked for.
    bool showInterstitial();
    // True when a video was shown; its reward reaches the reward router later, from the service.
    bool playRewardedVideo();
    // True while "RemoveAds" is 0.
    bool checkIfAdsNotRemoved() const;

private:
    struct BannerKind {
        sw::AdService::BannerSize size;
        sw::AdService::BannerPosition position;
    };
    static constexpr BannerKind bottomBanner{sw::AdService::BannerSize::SmartBanner,
                                             sw::AdService::BannerPosition::Bottom};
    static constexpr BannerKind mediumRectangle{sw::AdService::BannerSize::MediumRectangle,
                                                sw::AdService::BannerPosition::BottomLeft};

    void requestUnits();
    void requestBanner(const std::string& unit, BannerKind kind);
    void requestFullScreen(sw::AdService::Format format, const std::string& unit);
    void showBannerOf(const std::vector<std::string>& ids, BannerKind kind, bool& showing);
    void hideBannerOf(const std::vector<std::string>& ids, bool& showing);
    bool showFullScreen(sw::AdService::Format format, const std::vector<std::string>& ids);

    std::set<std::string> bannerViews_; // units whose banner view exists
};
