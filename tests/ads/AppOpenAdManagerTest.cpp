/*
 * Checks how the app-open ad manager loads, shows and replaces its ad, using the headless
 * service's log. The tests begin with start(), which leaves the manager in the world with its
 * first request answered. From there they change the outcome of loads, show the ad or remove the
 * manager, and run frames so that the answers arrive.
 */
#include "ads/AppOpenAdManager.h"

#include "tests/ads/AdsGame.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace sitework {
namespace {

using sitework::test::AdsGame;
using Lines = std::vector<std::string>;

// The one failure text that makes the manager try the next unit; it also counts when it is part of
// a longer message.
constexpr const char* priceFloor = "No ads meet eCPM floor";

class AppOpenAds : public AdsGame {
protected:
    void start() {
        load("Boot");
        load("AppOpen", sw::LoadMode::Additive);
        // This frame starts the manager and brings the answer to its first load, so tests can rely
        // on the ad straight afterwards.
        frames(1);
    }
    // Dereferences the lookup unchecked, so call it only after start() and not once the manager
    // has been destroyed.
    AppOpenAdManager& manager() { return *world().findObjectOfType<AppOpenAdManager>(); }
    Lines appOpenLoads() {
        Lines units;
        for (const std::string& line : log()) {
            if (line.starts_with("ads.appOpen.load ")) {
                // The prefix is 17 characters long, which leaves the unit and the orientation, as
                // in "open-high LandscapeLeft".
                units.push_back(line.substr(17));
            }
        }
        return units;
    }
};

// Describes one load chain: the failure set for each unit, the requests expected in order, and the
// unit whose ad is held at the end, empty when there is none.
struct ChainCase {
    const char* name;
    std::optional<std::string> high, medium, all; // the failure of each unit; none: it has an ad
    Lines loads;
    const char* ad;
};

TEST_F(AppOpenAds, OnlyThePriceFloorStepsTheLoadDownToACheaperUnit) {
    // In "floor, then another failure" the chain ends at open-medium although open-all has an ad,
    // because a network error does not step down.
    const std::vector<ChainCase> cases = {
        {"floor everywhere",
         priceFloor,
         priceFloor,
         priceFloor,
         {"open-high LandscapeLeft", "open-medium LandscapeLeft", "open-all LandscapeLeft"},
         ""},
        {"floor, then an ad",
         priceFloor,
         std::nullopt,
         std::nullopt,
         {"open-high LandscapeLeft", "open-medium LandscapeLeft"},
         "open-medium"},
        {"floor twice, then an ad",
         priceFloor,
         priceFloor,
         std::nullopt,
         {"open-high LandscapeLeft", "open-medium LandscapeLeft", "open-all LandscapeLeft"},
         "open-all"},
        {"floor within a longer message",
         "Request Error: No ads meet eCPM floor.",
         std::nullopt,
         std::nullopt,
         {"open-high LandscapeLeft", "open-medium LandscapeLeft"},
         "open-medium"},
        {"floor, then another failure",
         priceFloor,
         "Network error",
         std::nullopt,
         {"open-high LandscapeLeft", "open-medium LandscapeLeft"},
         ""},
        {"another failure", "Internal error", std::nullopt, std::nullopt, {"open-high LandscapeLeft"}, ""},
        {"an ad at once", std::nullopt, std::nullopt, std::nullopt, {"open-high LandscapeLeft"}, "open-high"},
    };
    start();
    for (const ChainCase& c : cases) {
        const std::vector<std::pair<const char*, const std::optional<std::string>*>> units = {
            {"open-high", &c.high}, {"open-medium", &c.medium}, {"open-all", &c.all}};
        for (const auto& [unit, failure] : units) {
            if (*failure) {
                ads().failLoad(unit, **failure);
            } else {
                ads().setReady(unit, true);
            }
        }
        // An earlier case may have ended on a cheaper unit, so the ad, the priority and the unit
        // id all go back to the top before the next load.
        manager().ad.clear();
        manager().currentPerority = CurrentPerority::High;
        manager().CURRENT_AD_UNIT_ID = manager().HIGH_AD_UNIT_ID;
        services().log().clear();
        manager().LoadAd();
        // Up to three loads follow one another, each waiting for the failure of the one before; a
        // single frame is not relied on for the whole chain.
        frames(5);
        EXPECT_EQ(appOpenLoads(), c.loads) << c.name;
        EXPECT_EQ(manager().ad, c.ad) << c.name;
    }
}

TEST_F(AppOpenAds, LoadedAdKeepsItsTimeInUtc) {
    // Taken before the manager exists, so the load time must fall between this moment and the
    // check.
    const auto before = std::chrono::system_clock::now();
    start();
    EXPECT_EQ(manager().ad, "open-high");
    EXPECT_GE(manager().loadTime, before);
    EXPECT_LE(manager().loadTime, std::chrono::system_clock::now());
}

TEST_F(AppOpenAds, EachNotificationActsOnceHoweverOftenTheShowWasTried) {
    start();
    manager().ShowAppOpenAd();
    manager().ShowAppOpenAd(); // before it is presented: subscribes again, then the lock stops it
    manager().ShowAppOpenAd();
    EXPECT_EQ(calls("ads.appOpen.show open-high"), 1u);
    EXPECT_EQ(calls("ads.appOpen.setHandlers open-high"), 3u);
    // Presents the ad; its impression requests the next one, which adds to the load made at the
    // start. Three subscriptions must not turn that into three requests.
    frames(1);
    EXPECT_EQ(calls("ads.appOpen.load open-high LandscapeLeft"), 2u) << "one load for the one impression";
    ads().finishShown();
    frames(1);
    EXPECT_EQ(calls("ads.appOpen.load open-high LandscapeLeft"), 3u) << "one load for the one dismissal";
    EXPECT_EQ(calls("ads.appOpen.destroy open-high"), 1u);
}

TEST_F(AppOpenAds, GoingToTheBackgroundShowsNothing) {
    start();
    // Removes the start-up calls, so any line left after the pause would come from going to the
    // background.
    services().log().clear();
    world().setPaused(true);
    frames(1);
    EXPECT_TRUE(log().empty());
}

TEST_F(AppOpenAds, AnswerForAManagerThatIsGoneIsDropped) {
    ads().setReady("open-high", false);
    start();
    // The frame that follows lets the removal take effect before the unit gets its ad.
    world().destroy(manager().gameObject());
    frames(1);
    ads().setReady("open-high", true);
    frames(1);
    EXPECT_FALSE(world().log().contains("End Request  "));
    // A late answer could also surface as an error instead of the normal end line, so both are
    // ruled out.
    const auto& lines = world().log().lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const sw::Log::Line& l) { return l.level == sw::Log::Level::Error; }));
}

} // namespace
} // namespace sitework
