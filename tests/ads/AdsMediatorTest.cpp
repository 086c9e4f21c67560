#include "ads/AdsMediatorManager.h"
#include "app/GameHost.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The boot scene of the ad fixtures in a program of its own.
class AdsMediator : public testing::Test {
protected:
    AdsMediator() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("sitework-ads-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        sitework::GameHostOptions options;
        options.dataDir = folder_;
        host_ = std::make_unique<sitework::GameHost>(options);
        host_->setBuildList(sw::BuildList::read(std::filesystem::path(SITEWORK_SOURCE_DIR) /
                                                "tests/ads/fixtures/scenes.json"));
    }
    ~AdsMediator() override {
        host_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Long enough for every handler to have started and its first load to be answered.
    void boot() {
        world().scenes().loadScene("Boot");
        world().scenes().processRequests();
        frames(30);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world().frame();
        }
    }
    sw::World& world() { return host_->world(); }
    sw::HeadlessServices& services() { return host_->services(); }
    AdsMediatorManager& mediator() { return *AdsMediatorManager::instance; }
    std::size_t calls(const std::string& line) { return services().log().count(line); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<sitework::GameHost> host_;
};

TEST_F(AdsMediator, FullScreenAdsAreShownOnlyWhenLoadedOtherwiseAskedFor) {
    services().ads().setReady("interstitial", false);
    services().ads().setReady("rewarded", false);
    boot();
    EXPECT_FALSE(mediator().showInterstitial());
    EXPECT_FALSE(mediator().playRewardedVideo());
    EXPECT_EQ(calls("ads.interstitial.load interstitial"), 2u);
    EXPECT_EQ(calls("ads.rewarded.load rewarded"), 2u);
    EXPECT_EQ(calls("ads.interstitial.show interstitial"), 0u);

    services().ads().setReady("interstitial", true);
    world().frame();
    EXPECT_TRUE(mediator().showInterstitial());
    EXPECT_EQ(calls("ads.interstitial.show interstitial"), 1u);
}

TEST_F(AdsMediator, AClosedInterstitialMakesRoomForTheNext) {
    boot();
    ASSERT_TRUE(mediator().showInterstitial());
    world().frame();
    services().ads().finishShown();
    world().frame();
    EXPECT_EQ(calls("ads.interstitial.load interstitial"), 2u);
    world().frame();
    EXPECT_TRUE(mediator().showInterstitial());
}

TEST_F(AdsMediator, TheFirstMediatorServesALaterCopyStaysIdle) {
    boot();
    AdsMediatorManager* first = &mediator();
    const std::size_t loads = services().log().lines().size();
    world().scenes().loadScene("Boot", sw::LoadMode::Additive);
    world().scenes().processRequests();
    world().frame();
    EXPECT_EQ(&mediator(), first);
    EXPECT_EQ(services().log().lines().size(), loads);
}

TEST_F(AdsMediator, ReportsWhetherAdsAreRemoved) {
    boot();
    EXPECT_TRUE(mediator().checkIfAdsNotRemoved());
    world().settings().setInt("RemoveAds", 1);
    EXPECT_FALSE(mediator().checkIfAdsNotRemoved());
}

TEST_F(AdsMediator, NoUnitsNoAdsAndNoCalls) {
    boot();
    mediator().bannerAdUnitIds.clear();
    mediator().rewardAdUnitIds.clear();
    services().log().clear();
    mediator().showBanner();
    EXPECT_FALSE(mediator().isSmartBannerShowing);
    EXPECT_FALSE(mediator().playRewardedVideo());
    EXPECT_TRUE(services().log().lines().empty());
}

} // namespace
