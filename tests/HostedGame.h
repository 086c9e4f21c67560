#pragma once

#include "app/GameHost.h"
#include "platform/World.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace sitework::test {

// The headless game over a fixture build list (a folder of tests/ holding scenes.json), with a data folder of
// its own that goes when the test ends.
class HostedGame : public testing::Test {
protected:
    explicit HostedGame(const std::string& fixtures) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id keeps two test runs at once (two build folders) out of each other's data.
        dataDir_ =
            std::filesystem::path(testing::TempDir()) / ("sitework-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir_);
        GameHostOptions options;
        options.dataDir = dataDir_;
        options.contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / fixtures;
        host_ = std::make_unique<GameHost>(options);
    }
    ~HostedGame() override {
        host_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    GameHost& host() { return *host_; }
    sw::World& world() { return host_->world(); }
    sw::SettingsStore& settings() { return world().settings(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world().frame();
        }
    }
    void seconds(float unscaled) { frames(static_cast<int>(unscaled / world().time().frameTime() + 0.5f)); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<GameHost> host_;
};

} // namespace sitework::test
