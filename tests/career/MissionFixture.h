#pragma once

#include "app/GameHost.h"
#include "career/GamePlayScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace career::test {

// The game on the fixture build list of tests/career/fixtures, with a data folder of its own.
class MissionTest : public testing::Test {
protected:
    MissionTest() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::path(testing::TempDir()) /
                   ("sitework-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(dataDir_);
        sitework::GameHostOptions options;
        options.dataDir = dataDir_;
        options.contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/career/fixtures";
        host_ = std::make_unique<sitework::GameHost>(options);
    }
    ~MissionTest() override {
        host_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    sw::World& world() { return host_->world(); }
    sitework::GameHost& host() { return *host_; }

    // Loads `scene` with "C_Level" = level and runs its first frame.
    void load(int level, const std::string& scene = "GamePlay") {
        world().settings().setInt("C_Level", level);
        world().scenes().loadScene(scene);
        world().frame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world().frame();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s / world().time().frameTime() + 0.5f)); }

    GamePlayScript& controller() {
        GamePlayScript* found = GamePlayScript::instance.get();
        if (!found) {
            throw std::runtime_error("no GamePlayScript in the loaded scenes");
        }
        return *found;
    }
    sw::GameObject& object(const std::string& path) {
        sw::GameObject* found = world().find(path);
        if (!found) {
            throw std::runtime_error("no active object " + path);
        }
        return *found;
    }
    template <class T>
    T& component(const std::string& path) {
        T* found = object(path).getComponent<T>();
        if (!found) {
            throw std::runtime_error(path + " has no such component");
        }
        return *found;
    }
    int cash() { return world().settings().getInt("Cash"); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<sitework::GameHost> host_;
};

} // namespace career::test
