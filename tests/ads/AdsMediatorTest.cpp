/*
 * Drives the ad mediator through whole scenes with a headless ad service and checks the calls that
 * service records. A typical test sets which units have ads, loads a fixture scene, lets the
 * start-up settle, clears the log and then makes one request, so that the remaining lines belong
 * to that request alone. Frames have to run between a request and its answer, and between showing
 * an ad and closing it.
 */
#include "ads/AdsMediatorManager.h"
#include "progress/Data_Orn.h"
#include "tests/ads/AdsGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace sitework {
namespace {

using sitework::test::AdsGame;
using Lines = std::vector<std::string>;

class AdsMediator : public AdsGame {
protected:
    // The game time at which each of `lines` was first recorded, frame by frame over `duration`.
    std::map<std::string, float> firstCallTimes(const Lines& lines, float duration) {
        std::map<std::string, float> times;
        // The limit is the world's own clock, not a span counted from this call. Lines already
        // recorded by the scene load get the time of the first frame, and a line that never comes
        // is left out of the map.
        while (world().time().time() < duration) {
            world().frame();
            for (const std::string& line : lines) {
                if (!times.contains(line) && calls(line) > 0) {
                    times[line] = world().time().time();
                }
            }
        }
        return times;
    }
};

// --- start-up ----------------------------------------------------------------------------------------------

TEST_F(AdsMediator, HandlersStartOneByOneInPriorityOrderTheFormatsATenthOfASecondApart) {
    load("Mediation");
    // Each format comes round every 0.3 seconds: banners at 0.1, 0.4 and 0.7, interstitials at
    // 0.2, 0.5 and 0.8. The rectangle has two units, so nothing is due at 0.6, and the rewarded
    // units keep their own 0.3 second step from 0.31.
    const std::vector<std::pair<std::string, float>> expected = {
        {"ads.banner.load rect-high", 0.0f},          {"ads.banner.load banner-high", 0.1f},
        {"ads.interstitial.load inter-high", 0.2f},   {"ads.banner.load rect-medium", 0.3f},
        {"ads.rewarded.load reward-high", 0.31f},     {"ads.banner.load banner-medium", 0.4f},
        {"ads.interstitial.load inter-medium", 0.5f}, {"ads.rewarded.load reward-medium", 0.61f},
        {"ads.banner.load banner-default", 0.7f},     {"ads.interstitial.load inter-default", 0.8f},
    };
    Lines lines;
    for (const auto& [line, at] : expected) {
        lines.push_back(line);
    }
    const auto times = firstCallTimes(lines, 1.5f);
    for (const auto& [line, at] : expected) {
        ASSERT_TRUE(times.contains(line)) << line;
        // A wait ends in the first frame past its time and the handler starts in the frame after.
        EXPECT_NEAR(times.at(line), at, 2.5f / 60.0f) << line;
    }
    EXPECT_EQ(calls("ads.banner.create banner-high Adaptive Top"), 1u) << "the mediator's size and position";
    EXPECT_EQ(calls("ads.banner.create rect-medium MediumRectangle BottomLeft"), 1u);
    // The times above cover just the first call of each line, so a unit loaded twice would show up
    // only in this count.
    for (const char* unit : {"banner-high", "banner-medium", "banner-default", "rect-high", "rect-medium"}) {
        EXPECT_EQ(calls(std::string("ads.banner.load ") + unit), 1u) << unit;
    }
}

TEST_F(AdsMediator, RemovedAdsStartOnlyTheRewardedUnits) {
    // Stored before the scene loads, so that the whole start-up runs with ads removed.
    settings().setInt("RemoveAds", 1);
    load("Mediation");
    settle();
    // Matches by format prefix rather than by load line, so creating or hiding a unit would fail
    // the test as well.
    EXPECT_EQ(std::count_if(log().begin(), log().end(),
                            [](const std::string& l) {
                                return l.starts_with("ads.banner.") || l.starts_with("ads.interstitial.");
                            }),
              0);
    EXPECT_EQ(calls("ads.rewarded.load reward-high"), 1u);
    EXPECT_EQ(calls("ads.rewarded.load reward-medium"), 1u);
    EXPECT_FALSE(mediator().showInterstitial());
    EXPECT_TRUE(mediator().playRewardedVideo());
}

// A later copy starts its own handlers on the same unit names: the service's unit then answers the copy's
// handlers, and the first mediator's walk still shows the one view of each unit.
TEST_F(AdsMediator, ALaterCopyStartsItsUnitsTooAndTheFirstStillServes) {
    load("Boot");
    settle();
    AdsMediatorManager* first = &mediator();
    const auto loads = [this] {
        // The dot and the trailing space pick out the load requests of every format and leave the
        // isLoaded queries uncounted.
        return std::count_if(log().begin(), log().end(),
                             [](const std::string& l) { return l.find(".load ") != std::string::npos; });
    };
    const auto firstLoads = loads();
    // Without at least one load, the doubling checked below would hold as 0 == 2 * 0.
    ASSERT_GT(firstLoads, 0);
    load("Boot", sw::LoadMode::Additive);
    settle();
    EXPECT_EQ(&mediator(), first);
    EXPECT_EQ(loads(), 2 * firstLoads) << "the copy ran the whole start-up";
    services().log().clear();
    mediator().showBanner();
    EXPECT_TRUE(mediator().isSmartBannerShowing);
    // Two sets of handlers now exist for the same units, yet one request must put up a single
    // view.
    EXPECT_EQ(std::count_if(log().begin(), log().end(),
                            [](const std::string& l) { return l.starts_with("ads.banner.show "); }),
              1);
}

TEST_F(AdsMediator, AUnitWithoutAHandlerIsAnErrorTheOthersAreServed) {
    load("Boot");
    // Changed between the load and the first frames, in time for the start-up to meet a unit that
    // has no handler.
    mediator().bannerAdUnitIds = {"banner", "banner-spare"};
    settle();
    EXPECT_TRUE(world().log().contains("AdsMediatorManager: no banner handler for unit banner-spare"));
    mediator().showBanner();
    EXPECT_TRUE(mediator().isSmartBannerShowing);
}

TEST_F(AdsMediator, TheContentCheckCountsTheHandlersAgainstTheUnits) {
    load("Boot");
    mediator().interstitalAdUnitIds = {"a", "b"};
    const auto problems = mediator().type()->validate(mediator());
    // Compares the complete list, so the formats left untouched must report no problem of their
    // own.
    EXPECT_EQ(problems, Lines{"interHandlers lists 1 handlers for 2 interstitalAdUnitIds"});
}

// --- banners -----------------------------------------------------------------------------------------------

enum class Fill { Ad, NoAd, PriceFloor };

// One walk over the three banner units: how each one's load ended, which unit is then shown and
// under which priority, and which units get a new request. The priority is empty when nothing is
// shown.
struct WalkCase {
    const char* name;
    std::vector<Fill> units; // banner-high, banner-medium, banner-default
    const char* shown;       // nullptr: none
    const char* priority;
    Lines askedAgain;
};

TEST_F(AdsMediator, TheBannerWalkShowsTheFirstLoadedUnitAndAsksAgainAsThePriceFloorAllows) {
    const std::vector<std::string> units = {"banner-high", "banner-medium", "banner-default"};
    // A unit passed over before the shown one is asked again unless it failed on the price floor;
    // a unit after the shown one is asked again either way. So "floor, ad, none" asks only
    // banner-default, while "ad, floor, none" asks banner-medium too, despite its floor. When
    // nothing is shown, every unit was passed over and the floor rule holds for all three.
    const std::vector<WalkCase> cases = {
        {"floor, ad, none",
         {Fill::PriceFloor, Fill::Ad, Fill::NoAd},
         "banner-medium",
         "medium",
         {"banner-default"}},
        {"ad, floor, none",
         {Fill::Ad, Fill::PriceFloor, Fill::NoAd},
         "banner-high",
         "high",
         {"banner-medium", "banner-default"}},
        {"none, none, ad",
         {Fill::NoAd, Fill::NoAd, Fill::Ad},
         "banner-default",
         "default",
         {"banner-high", "banner-medium"}},
        {"floor, floor, none",
         {Fill::PriceFloor, Fill::PriceFloor, Fill::NoAd},
         nullptr,
         "",
         {"banner-default"}},
        {"floor, none, floor",
         {Fill::PriceFloor, Fill::NoAd, Fill::PriceFloor},
         nullptr,
         "",
         {"banner-medium"}},
    };
    load("Mediation");
    settle();
    for (const WalkCase& c : cases) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            // NoAd and PriceFloor both leave the unit without an ad; the failure message alone
            // tells them apart.
            ads().setReady(units[i], c.units[i] == Fill::Ad);
            if (c.units[i] == Fill::PriceFloor) {
                ads().failLoad(units[i], "No ads meet eCPM floor");
            }
            // Units keep their state from the case before, so each is requested anew through its
            // handler; the handlers stand in the same order as the unit names.
            mediator().bannerHandlers[i]->RequestBanner();
        }
        // The answers need a frame to arrive, and the set-up's own load lines must be gone before
        // the walk is counted.
        frames(1);
        services().log().clear();
        mediator().showBanner();
        for (const std::string& unit : units) {
            const bool asked =
                std::find(c.askedAgain.begin(), c.askedAgain.end(), unit) != c.askedAgain.end();
            EXPECT_EQ(calls("ads.banner.load " + unit), asked ? 1u : 0u) << c.name << ": " << unit;
            EXPECT_EQ(calls("ads.banner.show " + unit), c.shown && unit == c.shown ? 1u : 0u) << c.name;
        }
        // The "none, none, ad" case leaves a banner showing, so the next case also proves that a
        // walk without a result turns the flag back to false.
        EXPECT_EQ(mediator().isSmartBannerShowing, c.shown != nullptr) << c.name;
        EXPECT_EQ(calls(std::string("analytics.ad show banner first-network ") + c.priority),
                  c.shown ? 1u : 0u)
            << c.name;
    }
}

TEST_F(AdsMediator, BannerHandlerLogsItsLoadAndItsFailure) {
    // Set before the scene loads, so that the unit's first request already meets this failure.
    ads().failLoad("banner-medium", "Request Error: No fill");
    load("Mediation");
    settle();
    EXPECT_TRUE(world().log().contains("Ad Height: 50, width: 1280")) << "an adaptive bottom banner";
    EXPECT_TRUE(world().log().contains("Ad Height: 250, width: 300")) << "a medium rectangle";
    EXPECT_TRUE(world().log().contains(
        "HandleFailedToReceiveAd event received with message: BannerMedium Request Error: No fill"));
    // "No fill" is an ordinary failure, so the price floor mark must stay unset on the handler of
    // banner-medium.
    EXPECT_FALSE(world().log().contains("NotLoadDuetoEcpm"));
    EXPECT_FALSE(mediator().bannerHandlers[1]->notLoadDuetoEcpm);
}

TEST_F(AdsMediator, HidingHidesEveryViewOfTheListAndOnlyThose) {
    load("Mediation");
    settle();
    // Both kinds of banner are put up first; otherwise the rectangle staying visible would prove
    // nothing.
    mediator().showBanner();
    mediator().ShowRectBanner();
    services().log().clear();
    mediator().hideBanner();
    // Only one banner was on show, but all three units of the list are hidden. Comparing the
    // entire log also rules out a call to a rectangle unit.
    EXPECT_EQ(log(), (Lines{"ads.banner.hide banner-high", "ads.banner.hide banner-medium",
                            "ads.banner.hide banner-default"}));
    EXPECT_FALSE(mediator().isSmartBannerShowing);
    EXPECT_TRUE(mediator().isRectBannerShowing);
    EXPECT_TRUE(ads().bannerVisible("rect-high"));
}

// --- interstitials and rewarded videos ---------------------------------------------------------------------

TEST_F(AdsMediator, NoInterstitialLoadedShowsNothingAndAsksEveryUnit) {
    for (const char* unit : {"inter-high", "inter-medium", "inter-default"}) {
        ads().setReady(unit, false);
    }
    load("Mediation");
    settle();
    // The start-up has already asked each unit once, so the single load counted below is the one
    // made by the failed show.
    services().log().clear();
    EXPECT_FALSE(mediator().showInterstitial());
    for (const char* unit : {"inter-high", "inter-medium", "inter-default"}) {
        EXPECT_EQ(calls(std::string("ads.interstitial.load ") + unit), 1u) << unit;
    }
    EXPECT_FALSE(ads().shownUnit());
}

TEST_F(AdsMediator, TheLastInterstitialUnitIsShownAsDefault) {
    // With the first two units empty the walk reaches index 2, which is reported as "default".
    ads().setReady("inter-high", false);
    ads().setReady("inter-medium", false);
    load("Mediation");
    settle();
    EXPECT_TRUE(mediator().showInterstitial());
    EXPECT_EQ(ads().shownUnit(), "inter-default");
    EXPECT_EQ(calls("analytics.ad show interstitial first-network default"), 1u);
}

TEST_F(AdsMediator, AClosedInterstitialMakesRoomForTheNext) {
    load("Boot");
    settle();
    ASSERT_TRUE(mediator().showInterstitial());
    // The ad is presented in one frame and its closing is delivered in another, so a frame runs on
    // each side of finishShown.
    frames(1);
    ads().finishShown();
    frames(1);
    EXPECT_EQ(calls("ads.interstitial.destroy interstitial"), 1u);
    // One load from the start-up and one after the close.
    EXPECT_EQ(calls("ads.interstitial.load interstitial"), 2u);
    // Gives the new request time to be answered; the next show needs a loaded ad.
    frames(1);
    EXPECT_TRUE(mediator().showInterstitial());
}

TEST_F(AdsMediator, RewardedVideoOfTheFirstLoadedUnitPaysThroughTheRouter) {
    ads().setReady("reward-high", false);
    load("Mediation");
    settle();
    // Starting from zero makes the final 500 the reward alone. AdType has to be chosen before the
    // video plays, as it decides what is paid.
    settings().setInt("Cash", 0);
    Data_Orn::AdType = Data_Orn::Cash500;
    services().log().clear();
    ASSERT_TRUE(mediator().playRewardedVideo());
    EXPECT_EQ(log(), (Lines{"ads.rewarded.isLoaded reward-high", "ads.rewarded.load reward-high",
                            "ads.rewarded.isLoaded reward-medium", "ads.rewarded.show reward-medium",
                            "analytics.ad show rewardedVideo first-network medium"}))
        << "the high unit has no video, so it is asked again";
    frames(1);
    ads().finishShown();
    frames(1);
    EXPECT_EQ(settings().getInt("Cash"), 500);
    EXPECT_EQ(calls("ads.rewarded.load reward-medium"), 1u) << "closed: the next video is asked for";
}

TEST_F(AdsMediator, NoRewardedVideoAnywhereReturnsFalseAndAsksEachUnit) {
    ads().setReady("reward-high", false);
    ads().setReady("reward-medium", false);
    load("Mediation");
    settle();
    // Drops the start-up loads, leaving one request for each unit from the failed attempt.
    services().log().clear();
    EXPECT_FALSE(mediator().playRewardedVideo());
    EXPECT_EQ(calls("ads.rewarded.load reward-high"), 1u);
    EXPECT_EQ(calls("ads.rewarded.load reward-medium"), 1u);
}

TEST_F(AdsMediator, NoHandlersNoAdsAndNoCalls) {
    load("Boot");
    settle();
    // Emptied after the start-up, so the walks run over lists without entries; the empty log then
    // shows that not even a query reaches the service.
    mediator().bannerHandlers.clear();
    mediator().rewardedHandlers.clear();
    services().log().clear();
    mediator().showBanner();
    EXPECT_FALSE(mediator().isSmartBannerShowing);
    EXPECT_FALSE(mediator().playRewardedVideo());
    EXPECT_TRUE(log().empty());
}

TEST_F(AdsMediator, ReportsWhetherAdsAreRemoved) {
    load("Boot");
    EXPECT_TRUE(mediator().checkIfAdsNotRemoved());
    // The scene is already loaded, so the changed answer shows that the setting is read at the
    // time of the call and not kept from the start.
    settings().setInt("RemoveAds", 1);
    EXPECT_FALSE(mediator().checkIfAdsNotRemoved());
}

// priorityName is static and needs no world, hence a plain test without the hosted game.
TEST(AdsPriority, FirstIsHighSecondMediumEveryLaterDefault) {
    EXPECT_STREQ(AdsMediatorManager::priorityName(0), "high");
    EXPECT_STREQ(AdsMediatorManager::priorityName(1), "medium");
    EXPECT_STREQ(AdsMediatorManager::priorityName(2), "default");
    EXPECT_STREQ(AdsMediatorManager::priorityName(7), "default");
}

} // namespace
} // namespace sitework
