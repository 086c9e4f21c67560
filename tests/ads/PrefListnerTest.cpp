/*
 * Checks which Android calls go out as scenes load. A test loads scenes through its AdsGame base,
 * filters the service log down to the lines starting with "android." and compares them in order or
 * counts them. The log is cleared midway where only later calls should count.
 */
#include "ads/PrefListner.h"

#include "tests/ads/AdsGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sitework {
namespace {

using Brinehall::PrefListner;
using sitework::test::AdsGame;
using Lines = std::vector<std::string>;

class PrefListnerTest : public AdsGame {
protected:
    Lines androidCalls() {
        Lines found;
        for (const std::string& line : log()) {
            if (line.starts_with("android.")) {
                found.push_back(line);
            }
        }
        return found;
    }
};

const std::string bridge = "android.call com.brinehall.EngineInitializer ";

TEST_F(PrefListnerTest, FirstSceneStartsTheBridgeAndEveryLoadIsReported) {
    load("Mediation");
    load("Panels", sw::LoadMode::Additive);
    load("MainMenu");
    // The first load makes four calls and reports its scene between getInstance and SetHandler.
    // The additive load of Panels then reports Mediation again, since that is still the active
    // scene.
    EXPECT_EQ(androidCalls(), (Lines{"android.activity", bridge + "getInstance android.app.Activity",
                                     bridge + "CurrentLoadedScene android.app.Activity Mediation -2 -2",
                                     bridge + "SetHandler android.app.Activity",
                                     bridge + "CurrentLoadedScene android.app.Activity Mediation -2 -2",
                                     bridge + "CurrentLoadedScene android.app.Activity MainMenu -2 -2"}))
        << "an additive load leaves the active scene as it was";
    EXPECT_EQ(settings().getInt("isSavedStatistis"), 1);
    EXPECT_EQ(PrefListner::appId, "1");
}

TEST_F(PrefListnerTest, ListeningTwiceReportsEachLoadOnceAndTheWaitTimeGoesOverWhole) {
    load("Mediation");
    PrefListner::StartListening(world());
    services().log().clear();
    load("MainMenu");
    // Five billion does not fit in 32 bits, so a narrower integer on the way would change the
    // logged number.
    PrefListner::UpdateWaitTime(world(), 5'000'000'000);
    EXPECT_EQ(androidCalls(), (Lines{bridge + "CurrentLoadedScene android.app.Activity MainMenu -2 -2",
                                     bridge + "updateWaitTime 5000000000"}));
}

TEST_F(PrefListnerTest, ARestartStartsTheBridgeAfresh) {
    load("Mediation");
    host().restart();
    services().log().clear();
    load("Mediation");
    EXPECT_EQ(androidCalls().size(), 4u) << "activity, getInstance, the scene, the handler";
    // The log is not cleared here, so one listener adds one line to the four; a leftover one would
    // make six.
    load("MainMenu");
    EXPECT_EQ(androidCalls().size(), 5u) << "one listener: the old program's went with its world";
}

} // namespace
} // namespace sitework
