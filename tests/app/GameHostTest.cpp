/*
 * Tests how a GameHost starts, restarts and guards its data folder. A test builds hosts on a
 * temporary folder, changes the world through host.world(), restarts and looks at what survived:
 * settings, frame time, seed and service log carry over, while time scale, frame count, world log
 * and ad handlers begin anew. The world is asked for again after a restart, since a fresh one has
 * taken its place.
 */
#include "app/GameHost.h"

#include "platform/Random.h"
#include "platform/SceneLoader.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace sitework {
namespace {

class GameHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("sitework-host-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        ::unsetenv("SITEWORK_DATA_DIR");
        std::filesystem::remove_all(folder_);
    }

    GameHostOptions options(const std::string& data = "data") {
        GameHostOptions options;
        // An empty name leaves dataDir unset, which lets the environment variable decide.
        if (!data.empty()) {
            options.dataDir = folder_ / data;
        }
        options.contentDir = folder_ / "content";
        options.errors = &errors_;
        return options;
    }

    std::filesystem::path folder_;
    std::ostringstream errors_;
};

TEST_F(GameHostTest, DataFolderOptionComesBeforeTheEnvironment) {
    ::setenv("SITEWORK_DATA_DIR", (folder_ / "from-env").c_str(), 1);
    EXPECT_EQ(GameHost(options("given")).settings().file().parent_path(), folder_ / "given");
    EXPECT_EQ(GameHost(options("")).settings().file().parent_path(), folder_ / "from-env");
}

TEST_F(GameHostTest, RestartReadsBackWhatTheLastFrameLeftUncommitted) {
    GameHost host(options());
    // No frame runs between this write and the restart, so the restart itself has to see that the
    // value is kept.
    host.world().settings().setInt("Cash", 900);
    host.restart();
    EXPECT_EQ(host.world().settings().getInt("Cash"), 900);
    EXPECT_FALSE(host.world().settings().hasPendingWrites());
}

TEST_F(GameHostTest, RestartStartsAFreshWorldWithTheSameClockAndSeed) {
    GameHost host(options());
    host.setFrameTime(0.02f);
    host.setSeed(7);
    host.world().time().setScale(0.0f);
    host.world().frame();
    host.world().log().info("before");
    host.restart();
    // A generator with the same seed and no draws yet predicts the new world's first number, which
    // shows that the seed 7 reached it.
    sw::Random fresh(7);
    EXPECT_FLOAT_EQ(host.world().time().frameTime(), 0.02f);
    EXPECT_EQ(host.world().random().range(0, 1000000), fresh.range(0, 1000000));
    EXPECT_EQ(host.world().time().frameCount(), 0u);
    EXPECT_FLOAT_EQ(host.world().time().scale(), 1.0f);
    EXPECT_TRUE(host.world().log().lines().empty());
}

// The launch's quality is the program's start: a restart (the page's quit) comes back to it, not to what the
// settings panel chose meanwhile.
TEST_F(GameHostTest, TheStartingQualityLevelHoldsFromStartAndAfterARestart) {
    GameHostOptions lowest = options();
    lowest.qualityLevel = 0;
    GameHost host(lowest);
    EXPECT_EQ(host.world().qualityLevel(), 0);
    host.world().setQualityLevel(4);
    host.restart();
    EXPECT_EQ(host.world().qualityLevel(), 0);
}

TEST_F(GameHostTest, RestartKeepsTheServicesCallsButNotTheOldGamesHandlers) {
    GameHost host(options());
    int loaded = 0;
    sw::AdService::Handlers handlers;
    handlers.loaded = [&] { ++loaded; };
    host.services().ads().setHandlers(sw::AdService::Format::Rewarded, "unit", handlers);
    host.services().ads().load(sw::AdService::Format::Rewarded, "unit");
    host.restart();
    // The load was asked for before the restart. This frame gives its answer a chance to arrive,
    // and the count stays 0 because the handler went with the old game.
    host.world().frame();
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(host.services().log().contains("ads.rewarded.load unit"));
}

// Each game writes back from the copy it read at start, so a second one would overwrite the first one's
// saves.
TEST_F(GameHostTest, ASecondGameOnTheSameDataFolderIsRefusedForTheFirstOnesWholeLife) {
    {
        GameHost first(options());
        first.world().settings().setInt("Cash", 2500);
        first.world().frame();
        // Restarting before the second host is tried shows that the hold on the folder lasts
        // through a restart.
        first.restart();
        try {
            GameHost second(options());
            second.world().settings().setInt("Cash", 500);
            ADD_FAILURE() << "a second game opened the data folder";
        } catch (const sw::SettingsError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Another game is already using the data folder " +
                                                       (folder_ / "data").string()));
        }
        EXPECT_EQ(first.world().settings().getInt("Cash"), 2500);
    }
    // The first host is gone with its block, so the folder opens again and still holds 2500, not
    // 500.
    GameHost later(options());
    EXPECT_EQ(later.world().settings().getInt("Cash"), 2500);
}

TEST_F(GameHostTest, BadBuildListIsAnErrorAtStart) {
    std::filesystem::create_directories(folder_ / "content");
    std::ofstream(folder_ / "content" / "scenes.json") << R"({"scenes": [{"name": "Yard"}]})";
    EXPECT_THROW(GameHost{options()}, sw::SceneError);
}

} // namespace
} // namespace sitework
