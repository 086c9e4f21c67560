#pragma once

#include "career/GamePlayScript.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "tests/HostedGame.h"

#include <stdexcept>
#include <string>

namespace sitework {

// A headless program over the result fixtures, with a data folder of its own: the boot scene with the ads and
// the sound, then the mission.
class MissionHost : public sitework::test::HostedGame {
protected:
    MissionHost()
        : HostedGame("tests/career/fixtures/results") {}

    void load(const std::string& scene) {
        ASSERT_TRUE(world().scenes().loadScene(scene));
        world().scenes().processRequests();
    }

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
};

} // namespace sitework
