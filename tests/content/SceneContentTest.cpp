#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

const std::filesystem::path contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content";

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The game's own content: every scene of the build list loads with every type the program registers.
TEST(SceneContentTest, EveryListedSceneLoads) {
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    const auto list = contentDir / "scenes.json";
    ASSERT_TRUE(std::filesystem::exists(list));
    for (const std::string& problem : sw::checkSceneFiles({list}, registry)) {
        ADD_FAILURE() << problem;
    }
}

// The game loads its scenes by these names; a missing one would only show when the player gets there.
TEST(SceneContentTest, BuildListHasTheGamesScenes) {
    const nlohmann::json list = readJson(contentDir / "scenes.json");
    std::set<std::string> names;
    for (const auto& scene : list.at("scenes")) {
        names.insert(scene.at("name").get<std::string>());
    }
    for (const char* name : {"Splash", "MainMenu", "LevelSelection", "GamePlay", "FreeMode", "GameEnv"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
}

// The level root activates child C_Level - 1, so every mission number needs its child, in order.
TEST(SceneContentTest, LevelRootHasThirtyMissionsInOrder) {
    const nlohmann::json scene = readJson(contentDir / "scenes/GamePlay.json");
    const nlohmann::json* levels = nullptr;
    for (const auto& object : scene.at("objects")) {
        if (object.at("name") == "Levels") {
            levels = &object;
        }
    }
    ASSERT_NE(levels, nullptr);
    const auto& children = levels->at("children");
    ASSERT_EQ(children.size(), 30u);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i].at("name"), "Level" + std::to_string(i + 1));
        EXPECT_FALSE(children[i].value("active", true))
            << "mission " << i + 1 << " must wait for the level root";
    }
}

} // namespace
