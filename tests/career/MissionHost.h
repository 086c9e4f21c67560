#pragma once

#include "app/GameHost.h"
#include "career/GamePlayScript.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// A headless program over the result fixtures, with a data folder of its own: the boot scene with the ads and
// the sound, then the mission.
class MissionHost : public testing::Test {
protected:
    MissionHost() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ =
            std::filesystem::temp_directory_path() / ("sitework-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        sitework::GameHostOptions options;
        options.dataDir = folder_;
        host_ = std::make_unique<sitework::GameHost>(options);
        host_->setBuildList(sw::BuildList::read(std::filesystem::path(SITEWORK_SOURCE_DIR) /
                                                "tests/career/fixtures/results/scenes.json"));
    }
    ~MissionHost() override {
        host_.reset();
        std::filesystem::remove_all(folder_);
    }

    sitework::GameHost& host() { return *host_; }
    sw::World& world() { return host_->world(); }
    sw::SettingsStore& settings() { return world().settings(); }

    void load(const std::string& scene) {
        ASSERT_TRUE(world().scenes().loadScene(scene));
        world().scenes().processRequests();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world().frame();
        }
    }
    void seconds(float unscaled) { frames(static_cast<int>(unscaled / world().time().frameTime() + 0.5f)); }

    // Boots, enters mission `level` and taps to begin.
    void startMission(int level) {
        settings().setInt("C_Level", level);
        load("Boot");
        frames(1);
        load("GamePlay");
        frames(1);
        call("GameStartFun");
    }
    GamePlayScript& mission() { return *GamePlayScript::instance; }
    void call(const std::string& operation) { ASSERT_TRUE(world().call(mission(), operation)); }

    sw::GameObject& object(const std::string& path) {
        sw::GameObject* found = world().find(path);
        if (!found) {
            throw std::runtime_error("no active object " + path);
        }
        return *found;
    }
    // Also an inactive object: the first part of `path` names an active root.
    bool activeSelf(const std::string& path) {
        const auto slash = path.find('/');
        const sw::Transform* found = object(path.substr(0, slash)).transform().find(path.substr(slash + 1));
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        return found->gameObject().activeSelf();
    }
    std::string text(const std::string& path) { return object(path).getComponent<sw::Text>()->text(); }
    std::string activeScene() { return world().scenes().activeScene()->name(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<sitework::GameHost> host_;
};
