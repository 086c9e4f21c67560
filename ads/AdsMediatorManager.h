#pragma once

#include "ads/BannerHandler.h"
#include "ads/BannerLayout.h"
#include "ads/InterstitialHandler.h"
#include "ads/RewardedVideoHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/Analytics.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace sw {
class TypeRegistry;
class World;
} // namespace sw

namespace sitework {

// The one way the screens ask for advertising: serves the bottom banners, medium rectangles, interstitials
// and rewarded videos of the first advertising service from their units in priority order. Created in the
// first scene and kept for the whole run.
class AdsMediatorManager : public sw::Component {
public:
    // The first mediator that woke; every caller goes through it.
    static sw::Ref<AdsMediatorManager> instance;

    BannerSize m_bannerSize = BannerSize::SmartBanner;
    BannerPosition m_bannerPosition = BannerPosition::Bottom;

    // Ad unit identifiers per format, in priority order; element i of a handler list serves identifier i.
    std::vector<std::string> bannerAdUnitIds{"banner"};
    std::vector<std::string> RectbannerAdUnitIds{"rect-banner"};
    std::vector<std::string> interstitalAdUnitIds{"interstitial"};
    std::vector<std::string> rewardAdUnitIds{"rewarded"};
    std::vector<sw::Ref<BannerHandler>> bannerHandlers;
    std::vector<sw::Ref<BannerHandler>> RectbannerHandlers;
    std::vector<sw::Ref<InterstitialHandler>> interHandlers;
    std::vector<sw::Ref<RewardedVideoHandler>> rewardedHandlers;
    // The first service's name in the analytics ad events.
    std::string networkName = "admob";

    sw::Ref<BannerHandler> currentBannerHandler;
    sw::Ref<BannerHandler> currentRectBannerHandler;
    bool isSmartBannerShowing = false;
    bool isRectBannerShowing = false;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Hides any banner shown before, then shows the loaded one of highest priority; units without an ad are
    // asked for one.
    void showBanner();
    // Harmless when no banner is on screen.
    void hideBanner();
    void ShowRectBanner();
    void HideRectBanner();
    // True when an interstitial was shown; units without one are asked for one.
    bool showInterstitial();
    // True when a video was shown; its reward reaches the reward router later, from the service.
    bool playRewardedVideo();
    // True while "RemoveAds" is 0.
    bool checkIfAdsNotRemoved() const { return adsNotRemoved(world()); }
    static bool adsNotRemoved(sw::World& world);

    // "high" for the first unit, "medium" for the second, "default" for every later one.
    static const char* priorityName(std::size_t index);

private:
    sw::Routine initialise();
    // Hands the handlers their units one by one, 0.3 s apart, in priority order.
    // The configure step is a std::function, not a lambda type: a coroutine frame must not hold a type
    // without linkage.
    template <class Handler>
    sw::Routine
    enableInTurn(const char* format, const std::vector<std::string>& ids,
                 const std::vector<sw::Ref<Handler>>& handlers,
                 std::type_identity_t<std::function<void(Handler&, const std::string&)>> configure);
    void showBannerOf(const std::vector<sw::Ref<BannerHandler>>& handlers, sw::Ref<BannerHandler>& current,
                      bool& showing);
    void hideBannerOf(const std::vector<sw::Ref<BannerHandler>>& handlers, bool& showing);
    void recordShow(sw::Analytics::AdType type, std::size_t index);
};

} // namespace sitework
