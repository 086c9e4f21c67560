#include "app/GameHost.h"
#include "career/GamePlayScript.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace sitework {
namespace {

const std::filesystem::path contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content";

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every clip a component names, with where it is named: "MainMenu.json: Music.AudioSource.clip".
void collectClips(const nlohmann::json& object, const sw::TypeRegistry& registry, const std::string& where,
                  std::vector<std::pair<std::string, std::string>>& clips) {
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        const sw::TypeInfo* type = registry.find(component.value("type", std::string()));
        if (!type) {
            continue;
        }
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        for (const auto& [name, value] : fields.items()) {
            const sw::FieldInfo* field = type->field(name);
            if (!field || field->kind != "audio clip" || value.is_null()) {
                continue;
            }
            const std::string clip =
                value.is_string() ? value.get<std::string>() : value.at("name").get<std::string>();
            clips.emplace_back(clip, where + object.value("name", std::string("?")) + "." + type->name + "." +
                                         name);
        }
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        collectClips(child, registry, where, clips);
    }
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
        EXPECT_EQ(children[i].value("from", ""), "../missions/Level" + std::to_string(i + 1) + ".json");
    }
}

void expectNoScenePathIntoMissions(const nlohmann::json& value, const std::string& where) {
    if (value.is_string() && value.get_ref<const std::string&>().starts_with("Levels/")) {
        ADD_FAILURE() << where << " names " << value << ": a mission names its own parts \"./...\"";
    } else if (value.is_structured()) {
        for (const auto& element : value) {
            expectNoScenePathIntoMissions(element, where);
        }
    }
}

// A mission names its own parts relative to itself and never another mission's, so its file stands on its own
// wherever the level root builds it.
TEST(SceneContentTest, EveryMissionFileNamesOnlyItsOwnPartsAndTheScenes) {
    for (int n = 1; n <= 30; ++n) {
        const auto file = contentDir / "missions" / ("Level" + std::to_string(n) + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        expectNoScenePathIntoMissions(readJson(file), file.filename().string());
    }
}

// The window plays content/sounds/NAME.ogg or NAME.wav for a clip named NAME; headless nothing reads the
// files, so a clip without its file would only be missed by ear.
TEST(SceneContentTest, EveryNamedClipHasItsSoundFile) {
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    std::vector<std::pair<std::string, std::string>> clips;
    for (const char* folder : {"scenes", "templates", "missions"}) {
        // Object files may stand in subfolders (a mission's shared rig).
        for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir / folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const nlohmann::json file = readJson(entry.path());
            const std::string where = entry.path().filename().string() + ": ";
            if (file.contains("name")) {
                collectClips(file, registry, where, clips); // an object file: one object
            }
            for (const char* list : {"objects", "templates"}) {
                for (const auto& object : file.value(list, nlohmann::json::array())) {
                    collectClips(object, registry, where, clips);
                }
            }
        }
    }
    ASSERT_FALSE(clips.empty());
    for (const auto& [clip, where] : clips) {
        const std::filesystem::path sounds = contentDir / "sounds";
        EXPECT_TRUE(std::filesystem::exists(sounds / (clip + ".ogg")) ||
                    std::filesystem::exists(sounds / (clip + ".wav")))
            << where << " names " << clip;
    }
}

// A mission that starts at or below the low-time mark opens its time-up offer the moment the clock starts.
TEST(SceneContentTest, EveryMissionStartsAboveTheLowTimeMark) {
    const nlohmann::json scene = readJson(contentDir / "scenes/GamePlay.json");
    const nlohmann::json* times = nullptr;
    for (const auto& object : scene.at("objects")) {
        if (!object.contains("components")) {
            continue;
        }
        for (const auto& component : object.at("components")) {
            if (component.value("type", std::string()) == "GamePlayScript") {
                times = &component.at("fields").at("LevelTime");
            }
        }
    }
    ASSERT_NE(times, nullptr);
    ASSERT_EQ(times->size(), 30u);
    for (std::size_t i = 0; i < times->size(); ++i) {
        EXPECT_GT((*times)[i].get<float>(), GamePlayScript::lowTime) << "mission " << i + 1;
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

const nlohmann::json* componentOf(const nlohmann::json& object, const char* type) {
    if (!object.contains("components")) {
        return nullptr;
    }
    for (const auto& component : object.at("components")) {
        if (component.at("type") == type) {
            return &component;
        }
    }
    return nullptr;
}

// The walker goes only along the world's z axis, so a parked vehicle whose trigger lies off its line can
// never be taken; each one is also named, priced, and waits parked (controller off, body kinematic) for the
// player.
TEST(SceneContentTest, EveryParkedVehicleOfFreeModeCanBeReachedOnFoot) {
    const nlohmann::json scene = readJson(contentDir / "scenes/FreeMode.json");
    std::map<std::string, const nlohmann::json*> roots;
    for (const auto& object : scene.at("objects")) {
        roots[object.at("name").get<std::string>()] = &object;
    }
    ASSERT_TRUE(roots.count("Walker"));
    const float walkerX = roots["Walker"]->at("transform").at("position")[0].get<float>();
    std::set<std::string> names;
    for (const auto& [name, object] : roots) {
        const nlohmann::json* select = componentOf(*object, "SelectVehicle");
        if (!select) {
            continue;
        }
        SCOPED_TRACE(name);
        const nlohmann::json& fields = select->at("fields");
        EXPECT_GT(fields.value("Price", 0), 0);
        EXPECT_TRUE(names.insert(fields.value("VehicleName", std::string())).second)
            << "named twice or not at all";

        const float x = object->at("transform").at("position")[0].get<float>();
        const float halfWidth =
            componentOf(*object, "BoxCollider")->at("fields").at("size")[0].get<float>() / 2;
        EXPECT_LE(std::abs(x - walkerX), halfWidth) << "trigger off the walker's line";

        const auto vehicle = roots.find(fields.value("Vehicle", std::string()));
        ASSERT_NE(vehicle, roots.end()) << "no parked vehicle";
        const nlohmann::json* controller = componentOf(*vehicle->second, "VehicleController");
        const nlohmann::json* body = componentOf(*vehicle->second, "Rigidbody");
        ASSERT_TRUE(controller && body);
        EXPECT_FALSE(controller->value("enabled", true));
        EXPECT_TRUE(body->at("fields").value("isKinematic", false));
    }
    EXPECT_GE(names.size(), 2u);
}

} // namespace
} // namespace sitework
