// Loading "GamePlay" to play mission 9, as the game does when the player starts it: the scene, and the
// mission the level root turns on. `BM_MissionLoad/30` loads the game's own scene with its thirty missions;
// `BM_MissionLoad/1` a copy of it in which every other level stands empty (its name and nothing more) and the
// contract panel's sign no longer calls into mission 1, so only mission 9's content is there to load. The
// goal is the first within 1.2 times the second. The unload of the previous copy is not timed.
#include "app/GameHost.h"
#include "progress/ProgressKeys.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path contentDir = fs::path(SITEWORK_SOURCE_DIR) / "content";
constexpr int mission = 9;

// The Sign button's calls without those into a level's content.
void dropCallsIntoLevels(json& object) {
    for (json& component : object["components"]) {
        if (component.value("type", "") == "Button") {
            json& calls = component["fields"]["onClick"];
            calls.erase(std::remove_if(
                            calls.begin(), calls.end(),
                            [](const json& call) { return call.value("target", "").starts_with("Levels/"); }),
                        calls.end());
        }
    }
}

template <class Visit>
void forEachObject(json& list, const Visit& visit) {
    for (json& object : list) {
        visit(object);
        if (object.contains("children")) {
            forEachObject(object["children"], visit);
        }
    }
}

json soloScene() {
    std::ifstream in(contentDir / "scenes/GamePlay.json");
    json scene = json::parse(in);
    const std::string kept = "Level" + std::to_string(mission);
    forEachObject(scene["objects"], [&](json& object) {
        if (object.value("name", "") == "Sign") {
            dropCallsIntoLevels(object);
        }
        if (object.value("name", "") != "Levels") {
            return;
        }
        for (json& level : object["children"]) {
            if (level.value("name", "") != kept) {
                level = {{"name", level["name"]}, {"active", false}};
            }
        }
    });
    return scene;
}

// A content folder beside the game's: its own scenes, the game's other folders linked in.
class SoloContent {
public:
    SoloContent() {
        std::string pattern = (fs::temp_directory_path() / "sitework-mission-load-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            return;
        }
        folder_ = pattern;
        for (const auto& entry : fs::directory_iterator(contentDir)) {
            if (entry.path().filename() != "scenes") {
                fs::create_symlink(entry.path(), folder_ / entry.path().filename());
            }
        }
        fs::create_directory(folder_ / "scenes");
        for (const auto& entry : fs::directory_iterator(contentDir / "scenes")) {
            fs::copy_file(entry.path(), folder_ / "scenes" / entry.path().filename());
        }
        std::ofstream(folder_ / "scenes/GamePlay.json", std::ios::trunc) << soloScene().dump(1);
        std::ofstream(folder_ / "Empty.json") << R"({"objects": []})";
    }
    ~SoloContent() {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }
    SoloContent(const SoloContent&) = delete;
    SoloContent& operator=(const SoloContent&) = delete;

    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

void BM_MissionLoad(benchmark::State& state) {
    const SoloContent solo;
    const bool allMissions = state.range(0) > 1;
    sitework::GameHostOptions options;
    options.dataDir = solo.folder() / "data";
    options.contentDir = allMissions ? contentDir : solo.folder();
    sitework::GameHost host(options);
    host.settings().setInt(sitework::ProgressKeys::C_Level, mission);
    sw::SceneManager& scenes = host.world().scenes();
    for (auto _ : state) {
        scenes.loadScene("GamePlay");
        scenes.processRequests();
        state.PauseTiming();
        const sw::GameObject* level = host.world().find("Levels/Level" + std::to_string(mission));
        if (!level || level->transform().childCount() == 0) {
            state.SkipWithError("mission 9 did not load");
            break;
        }
        state.counters["objects"] = static_cast<double>(host.world().objects().size());
        scenes.loadSceneFile(solo.folder() / "Empty.json");
        scenes.processRequests();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MissionLoad)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
