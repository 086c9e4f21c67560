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

bool hasComponent(const nlohmann::json& object, std::initializer_list<const char*> types) {
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        for (const char* type : types) {
            if (component.at("type") == type) {
                return true;
            }
        }
    }
    return false;
}

// The window stacks a widget that nothing places in a column at its canvas's top left, over whatever is laid
// out there; content widgets are all placed (scripts/layout-ui.py), or fill a parent that is.
void expectPlaced(const nlohmann::json& object, const std::string& where, bool inCanvas, bool parentPlaced) {
    const bool widget = hasComponent(object, {"Text", "Image", "Button", "Slider"});
    inCanvas = inCanvas || hasComponent(object, {"Canvas"});
    if (inCanvas && widget && !parentPlaced && !hasComponent(object, {"RectTransform", "Canvas"})) {
        ADD_FAILURE() << where << " has no place on the screen: give it a RectTransform";
    }
    const bool placed = widget || hasComponent(object, {"RectTransform"});
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        expectPlaced(child, where + "/" + child.at("name").get<std::string>(), inCanvas, placed);
    }
}

TEST(SceneContentTest, EveryWidgetHasItsPlaceOnTheScreen) {
    const nlohmann::json list = readJson(contentDir / "scenes.json");
    for (const auto& scene : list.at("scenes")) {
        const auto file = contentDir / scene.at("file").get<std::string>();
        const nlohmann::json data = readJson(file);
        for (const auto& object : data.at("objects")) {
            expectPlaced(object, file.filename().string() + ": " + object.at("name").get<std::string>(),
                         false, false);
        }
    }
}

} // namespace
