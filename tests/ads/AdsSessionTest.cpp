#include "ads/AdsMediatorManager.h"
#include "progress/Data_Orn.h"
#include "tests/ads/AdsGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sitework {
namespace {

using sitework::test::AdsGame;
using Lines = std::vector<std::string>;

class AdsSession : public AdsGame {};

// What the ad network hears of a short session, call by call: the units start, a banner, an interstitial and
// a rewarded video are shown and closed, the app-open ad comes five seconds in and is dismissed. Nothing is
// asked of a unit before it exists, and every closed ad is followed by the request for the next one.
TEST_F(AdsSession, TheNetworkHearsEveryCallOnceInTheOrderMade) {
    load("Boot");
    load("AppOpen", sw::LoadMode::Additive);
    settle();
    mediator().showBanner();
    ASSERT_TRUE(mediator().showInterstitial());
    frames(1);
    ads().finishShown();
    frames(1);
    Data_Orn::AdType = Data_Orn::Cash500;
    ASSERT_TRUE(mediator().playRewardedVideo());
    frames(1);
    ads().finishShown();
    seconds(4.0f);
    ASSERT_EQ(ads().shownUnit(), "open-high");
    frames(1);
    ads().finishShown();
    frames(2);
    EXPECT_EQ(log(), (Lines{
                         "ads.banner.create rect-banner MediumRectangle BottomLeft",
                         "ads.banner.setHandlers rect-banner",
                         "ads.banner.load rect-banner",
                         "ads.banner.hide rect-banner",
                         "ads.appOpen.load open-high LandscapeLeft",
                         "ads.banner.pixelSize rect-banner",
                         "ads.banner.create banner SmartBanner Bottom",
                         "ads.banner.setHandlers banner",
                         "ads.banner.load banner",
                         "ads.banner.hide banner",
                         "ads.banner.pixelSize banner",
                         "ads.interstitial.setHandlers interstitial",
                         "ads.interstitial.load interstitial",
                         "ads.rewarded.setHandlers rewarded",
                         "ads.rewarded.load rewarded",
                         // the banner
                         "ads.banner.hide banner",
                         "ads.banner.show banner",
                         "analytics.ad show banner admob high",
                         // the interstitial, and the next one once it closed
                         "ads.interstitial.isLoaded interstitial",
                         "ads.interstitial.isLoaded interstitial",
                         "ads.interstitial.show interstitial",
                         "analytics.ad show interstitial admob high",
                         "ads.interstitial.destroy interstitial",
                         "ads.interstitial.setHandlers interstitial",
                         "ads.interstitial.load interstitial",
                         // the rewarded video, and the next one once it closed
                         "ads.rewarded.isLoaded rewarded",
                         "ads.rewarded.show rewarded",
                         "analytics.ad show rewardedVideo admob high",
                         "ads.rewarded.load rewarded",
                         // the app-open ad: the banner makes way, the next ad loads at the impression, and
                         // after the dismissal the banner is back and a fresh cycle starts
                         "ads.appOpen.setHandlers open-high",
                         "ads.banner.hide banner",
                         "ads.appOpen.show open-high",
                         "ads.appOpen.load open-high LandscapeLeft",
                         "ads.banner.hide banner",
                         "ads.banner.show banner",
                         "analytics.ad show banner admob high",
                         "ads.appOpen.destroy open-high",
                         "ads.appOpen.load open-high LandscapeLeft",
                     }));
    EXPECT_EQ(settings().getInt("Cash"), 500);
}

} // namespace
} // namespace sitework
