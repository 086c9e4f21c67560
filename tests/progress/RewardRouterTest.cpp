/*
 * Checks what a watched reward video pays when no screen is loaded. A test picks a reward kind in
 * the static Data_Orn::AdType, reports videos as watched, and reads the cash back from the
 * settings. Cash kinds must pay anywhere, while kinds that belong to a screen must change nothing.
 */
#include "app/GameHost.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"

#include <gtest/gtest.h>

namespace sitework {
namespace {

// The router with no screen loaded, as after a scene change: only what needs no screen can pay.
class RewardRouter : public testing::Test {
protected:
    RewardRouter() {
        // The types go into the registry before the world is built on it.
        sitework::GameHost::registerTypes(registry);
        world = std::make_unique<sw::World>(registry, settings, services);
        settings.setInt("Cash", 100);
    }
    ~RewardRouter() override {
        // The world goes first, while the registry, settings and services it was built with still
        // exist.
        world.reset();
        registry.resetStatics();
    }

    int cashAfterVideos(int kind, int videos = 1) {
        // Set once, not before each video, so a second video meets whatever the first one left
        // here.
        Data_Orn::AdType = kind;
        for (int i = 0; i < videos; ++i) {
            Data_Orn::RewardedAdWatched(*world);
        }
        return settings.getInt("Cash");
    }

    sw::TypeRegistry registry;
    sw::SettingsStore settings = sw::SettingsStore::inMemory();
    sw::HeadlessServices services;
    std::unique_ptr<sw::World> world;
};

struct Paid {
    int kind;
    // The balance afterwards, not the amount paid: 600 means that 500 was added.
    int cash; // from 100
};

class RewardKinds : public RewardRouter, public testing::WithParamInterface<Paid> {};

TEST_P(RewardKinds, PaysCashKindsAlwaysAndScreenKindsNeverWithoutTheirScreen) {
    EXPECT_EQ(cashAfterVideos(GetParam().kind), GetParam().cash);
    // Keys that other rewards might write. None may appear, so a skipped reward leaves no trace in
    // the store.
    for (const char* key : {"Vehicle5Status", "Vehicle6Pro", "T_Levels", "C_Level"}) {
        EXPECT_FALSE(settings.hasKey(key)) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RewardKinds,
                         testing::Values(Paid{0, 100}, Paid{1, 100}, Paid{2, 100},
                                         Paid{9, 100},                 // menu cash: menu not loaded
                                         Paid{5, 100}, Paid{6, 100},   // garage and ladder: not loaded
                                         Paid{3, 100},                 // more time: mission not loaded
                                         Paid{7, 600}, Paid{8, 1100},  // cash kinds pay anywhere
                                         Paid{10, 100}, Paid{11, 100}, // mission rewards: not loaded
                                         Paid{12, 100}, Paid{13, 100}, // outside the table
                                         Paid{-1, 100}));

TEST_F(RewardRouter, SecondVideoWithoutNewRequestPaysTheSameKindAgain) {
    // 100 + 2 * 500 = 1100.
    EXPECT_EQ(cashAfterVideos(Data_Orn::Cash500, 2), 1100);
    EXPECT_EQ(Data_Orn::AdType, Data_Orn::Cash500);
}

TEST_F(RewardRouter, SkippedScreenRewardIsLoggedNotThrown) {
    cashAfterVideos(Data_Orn::MoreTime);
    EXPECT_TRUE(world->log().contains("Reward of kind 3 not paid: its screen is not loaded"));
    // A skipped reward is an expected case, so it may be logged but not as an error.
    for (const auto& line : world->log().lines()) {
        EXPECT_NE(line.level, sw::Log::Level::Error) << line.text;
    }
}

} // namespace
} // namespace sitework
