#pragma once

#include "career/GamePlayScript.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace sitework::career::test {

// The game on the fixture build list of tests/career/fixtures, with a data folder of its own.
class MissionTest : public sitework::test::HostedGame {
protected:
    MissionTest()
        : HostedGame("tests/career/fixtures") {}

    // Loads `scene` with "C_Level" = level and runs its first frame.
    void load(int level, const std::string& scene = "GamePlay") {
        world().settings().setInt("C_Level", level);
        world().scenes().loadScene(scene);
        world().frame();
    }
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
};

} // namespace sitework::career::test
