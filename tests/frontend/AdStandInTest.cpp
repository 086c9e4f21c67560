#include "frontend/AdStandIn.h"

#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sw::test {
namespace {

using Format = AdService::Format;
using ShowResult = PlacementAdService::ShowResult;

constexpr float frameTime = 1.0f / 60.0f;
// The stand-in over the headless networks, with a journal of what the game hears.
struct AdStandInTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    HeadlessAdService& ads = engine.services.ads();
    HeadlessPlacementAdService& placements = engine.services.placements();
    AdStandIn standIn{ads, placements, 3.0f};
    std::vector<std::string> heard;

    // An ad of `unit` loaded and shown; its opening is delivered and forgotten.
    void showAd(Format format, const std::string& unit) {
        AdService::Handlers h;
        h.earnedReward = [this] { heard.push_back("earnedReward"); };
        h.closed = [this] { heard.push_back("closed"); };
        // Handlers go in before the load, and each request gets its own frame: the first lets the
        // load arrive so that show has an ad, the second delivers the opening. No handler is set
        // for the opening, so it leaves no mark in the journal.
        ads.setHandlers(format, unit, std::move(h));
        ads.load(format, unit);
        world.frame();
        ads.show(format, unit);
        world.frame();
    }
    void showPlacement(const std::string& placement) {
        placements.setReady(placement, true);
        placements.show(placement, [this](ShowResult r) {
            heard.push_back(r == ShowResult::Finished  ? "Finished"
                            : r == ShowResult::Skipped ? "Skipped"
                                                       : "Failed");
        });
        world.frame();
    }
    // Window frames of 1/60 s: the stand-in plays on, the world delivers.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            standIn.advance(frameTime);
            world.frame();
        }
    }
};

TEST_F(AdStandInTest, RewardedVideoEarnsItsRewardOnlyOnceItHasPlayedItsTime) {
    showAd(Format::Rewarded, "rewarded");
    EXPECT_EQ(standIn.title(), "Video ad - rewarded");
    // 179 frames are about 2.98 s, one frame short of the 3 s. The reward must come before the
    // close, as the journal is compared in order.
    play(179);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(standIn.shown());
    play(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"earnedReward", "closed"}));
    EXPECT_FALSE(standIn.shown());
    EXPECT_FALSE(ads.shownUnit());
}

TEST_F(AdStandInTest, InterstitialAndAppOpenAdWaitForTheirClose) {
    struct Case {
        Format format;
        const char* title;
    };
    for (const Case& c : {Case{Format::Interstitial, "Interstitial ad - inter"},
                          Case{Format::AppOpen, "App-open ad - inter"}}) {
        showAd(c.format, "inter");
        // Ten seconds, over three times a video's length, show that these formats do not end by
        // themselves.
        play(600);
        EXPECT_TRUE(heard.empty()) << c.title;
        EXPECT_EQ(standIn.title(), c.title);
        ASSERT_TRUE(ads.skipShown());
        // The frame delivers the close, and clearing afterwards gives the next case an empty
        // journal; both cases share the fixture and the unit name.
        world.frame();
        heard.clear();
        EXPECT_FALSE(standIn.shown()) << c.title;
    }
}

TEST_F(AdStandInTest, SecondNetworksVideoFinishesWhenPlayedOut) {
    showPlacement("Rewarded_Android");
    EXPECT_EQ(standIn.title(), "Video ad - Rewarded_Android");
    play(179);
    EXPECT_TRUE(heard.empty());
    play(1);
    EXPECT_EQ(heard, std::vector<std::string>{"Finished"});
    EXPECT_FALSE(placements.shownPlacement());
}

TEST_F(AdStandInTest, NextVideoPlaysItsWholeTimeAfterOneEndedElsewhere) {
    showAd(Format::Rewarded, "first");
    play(120);
    ASSERT_TRUE(ads.skipShown());
    play(1);
    showAd(Format::Rewarded, "second");
    // Had the first video's 120 frames been carried over, the second would end after 60 of these.
    // It must still be running here, and ends once the next 60 make its own 180.
    play(120);
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
    play(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "earnedReward", "closed"}));
}

TEST_F(AdStandInTest, NothingOnScreenDrawsNoStandIn) {
    play(300);
    EXPECT_FALSE(standIn.shown());
    EXPECT_EQ(standIn.title(), "");
    EXPECT_FALSE(standIn.buttonRect("Close"));
}

// A visible banner's strip sits where its position names, at its size, in a 1280 x 720 window.
TEST_F(AdStandInTest, VisibleBannerSitsWhereItsPositionSays) {
    using Position = AdService::BannerPosition;
    struct Case {
        Position position;
        ScreenRect rect;
    };
    // For a 320 x 50 strip, centred means x = (1280 - 320) / 2 = 480 and y = (720 - 50) / 2 = 335;
    // the bottom edge means y = 720 - 50 = 670 and the right edge x = 1280 - 320 = 960.
    const std::vector<Case> cases = {
        {Position::Top, {480, 0, 320, 50}},        {Position::Bottom, {480, 670, 320, 50}},
        {Position::TopLeft, {0, 0, 320, 50}},      {Position::TopRight, {960, 0, 320, 50}},
        {Position::BottomLeft, {0, 670, 320, 50}}, {Position::BottomRight, {960, 670, 320, 50}},
        {Position::Center, {480, 335, 320, 50}},
    };
    for (const Case& c : cases) {
        ads.createBanner("banner", AdService::BannerSize::Banner, c.position);
        ads.show(Format::Banner, "banner");
        // Asking to show a banner is not enough: it appears after its load has been delivered by a
        // frame. This is checked in each round, although the unit name is reused.
        EXPECT_TRUE(standIn.banners(1280, 720).empty()) << "no ad yet";
        ads.load(Format::Banner, "banner");
        world.frame();
        const std::vector<AdStandIn::Banner> banners = standIn.banners(1280, 720);
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].unit, "banner");
        EXPECT_EQ(banners[0].rect, c.rect) << static_cast<int>(c.position);
        ads.hide("banner");
        EXPECT_TRUE(standIn.banners(1280, 720).empty()) << "hidden";
    }
}

} // namespace
} // namespace sw::test
