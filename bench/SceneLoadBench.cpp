// Loading a 5,000-object scene file (read, build, resolve references, commit, and unload the previous copy)
// against nlohmann::json reading and parsing the same file: the loader should cost at most 1.5 times the
// parse.
#include "bench/BenchEngine.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The kinds of component a real site scene carries: numbers, a vector, a name and references.
struct Mover : sw::Component {
    float speed = 0.0f;
    sw::Vec3 axis;
    std::string label;
    bool loop = false;
    sw::Ref<sw::GameObject> target;
};

struct Lamp : sw::Component {
    int channel = 0;
    float intensity = 1.0f;
    sw::Vec2 range;
};

struct Route : sw::Component {
    // The file gives an object id here, but the field refers to a component, so the machine named
    // must carry a Mover; machine() puts one on each.
    sw::Ref<Mover> lead;
    std::vector<sw::Ref<sw::GameObject>> stops;
    std::vector<int> weights;
};

// The type and field names must match the "type" strings and "fields" keys that machine(), bay()
// and siteScene() write. Call it before the first load into the engine.
void registerBenchTypes(sw::TypeRegistry& registry) {
    registry.add<Mover>("Mover")
        .field("speed", &Mover::speed)
        .field("axis", &Mover::axis)
        .field("label", &Mover::label)
        .field("loop", &Mover::loop)
        .field("target", &Mover::target);
    registry.add<Lamp>("Lamp")
        .field("channel", &Lamp::channel)
        .field("intensity", &Lamp::intensity)
        .field("range", &Lamp::range);
    registry.add<Route>("Route")
        .field("lead", &Route::lead)
        .field("stops", &Route::stops)
        .field("weights", &Route::weights);
}

constexpr int sites = 100;
constexpr int baysPerSite = 7;
constexpr int machinesPerBay = 6; // 100 × (1 + 7 + 42) = 5,000 objects

// Repeatable values from the index alone, mixing whole and fractional numbers. The minus binds
// before the remainder, so z runs from 0 down to -10: i = 13 gives position (13, 0.5, -2) and a
// turn of 481 % 360 = 121 degrees.
json transformOf(int i) {
    return {{"position", {i % 17, 0.5 * (i % 3), -i % 11}},
            {"rotation", {0, (i * 37) % 360, 0}},
            {"scale", {1, 1, 1}}};
}

// Built from the object names given in machine(), bay() and siteScene(); a renamed level there
// breaks the references made here.
std::string machinePath(int site, int bay, int machine) {
    return "Site" + std::to_string(site) + "/Bay" + std::to_string(bay) + "/Machine" +
           std::to_string(machine);
}

// The leading # marks a reference by id rather than by path. The object's own "id" is stored
// without it, so machine() cuts off the first character.
std::string machineId(int site, int bay, int machine) {
    return "#m" + std::to_string(site) + "-" + std::to_string(bay) + "-" + std::to_string(machine);
}

// Odd machines name their target by path and even ones by id, so both lookups are exercised. In
// site 99 the next site wraps to 0: machine 1 of bay 2 targets "Site0/Bay2/Machine1" and machine 2
// targets "#m0-2-2".
json machine(int site, int bay, int index) {
    const int next = (site + 1) % sites; // most references point forward, to a site further down the file
    json components = json::array();
    components.push_back(
        {{"type", "Mover"},
         {"fields",
          {{"speed", 2.5 + index},
           {"axis", {0, 1, 0}},
           {"label", "machine " + std::to_string(index)},
           {"loop", index % 2 == 0},
           {"target", index % 2 ? machinePath(next, bay, index) : machineId(next, bay, index)}}}});
    // Machines 0 and 3 of a bay get this second component, with intensity left out of its fields.
    if (index % 3 == 0) {
        components.push_back({{"type", "Lamp"}, {"fields", {{"channel", index}, {"range", {1, 8}}}}});
    }
    return {{"name", "Machine" + std::to_string(index)},
            {"id", machineId(site, bay, index).substr(1)},
            {"layer", index % 4 == 0 ? "Radar" : "Default"},
            {"transform", transformOf(index)},
            {"components", components}};
}

json bay(int site, int index) {
    json machines = json::array();
    for (int m = 0; m < machinesPerBay; ++m) {
        machines.push_back(machine(site, index, m));
    }
    // The references stay inside the bay and mix ids with paths in one list. They need machines 0
    // to 3, so machinesPerBay must be at least 4.
    json route = {
        {"type", "Route"},
        {"fields",
         {{"lead", machineId(site, index, 0)},
          {"stops", {machinePath(site, index, 1), machinePath(site, index, 2), machineId(site, index, 3)}},
          {"weights", {1, 2, 3}}}}};
    // The last bay of a site is written inactive, so the load also covers inactive objects with
    // children.
    return {
        {"name", "Bay" + std::to_string(index)},
        {"tag", "Bay"},
        {"active", index != baysPerSite - 1},
        {"transform", transformOf(index)},
        {"components", {{{"type", "Lamp"}, {"fields", {{"channel", index}, {"intensity", 0.75}}}}, route}},
        {"children", machines}};
}

json siteScene() {
    json roots = json::array();
    for (int s = 0; s < sites; ++s) {
        json bays = json::array();
        for (int b = 0; b < baysPerSite; ++b) {
            bays.push_back(bay(s, b));
        }
        roots.push_back({{"name", "Site" + std::to_string(s)},
                         {"transform", transformOf(s)},
                         {"components", {{{"type", "Lamp"}, {"fields", {{"channel", s % 8}}}}}},
                         {"children", bays}});
    }
    return {{"objects", roots}};
}

// The generated scene in a temp folder, removed afterwards.
class SceneFile {
public:
    SceneFile() {
        std::string pattern = (fs::temp_directory_path() / "sitework-scene-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, hence the writable data(). On failure
        // folder_ stays empty, which tells the destructor there is nothing to remove.
        if (mkdtemp(pattern.data())) {
            folder_ = pattern;
            // folder_ must be set first, as path() is built from it. The temporary stream closes
            // at the end of this statement, so the file is complete before a benchmark reads it.
            // nlohmann::json sorts object keys, so in the text "children" comes before
            // "components" and "name", whatever the order in the builders.
            std::ofstream(path()) << siteScene().dump(2);
        }
    }
    ~SceneFile() {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }
    // A copy would share the folder, and the first of the two destroyed would delete it for the
    // other.
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    fs::path path() const { return folder_ / "Sites.json"; }

private:
    fs::path folder_;
};

void parseSceneJson(benchmark::State& state) {
    const SceneFile file;
    for (auto _ : state) {
        // Reading from disk is inside the timed loop because the loader's time includes it too.
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        benchmark::DoNotOptimize(json::parse(text.view()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file.path())));
}
BENCHMARK(parseSceneJson)->Unit(benchmark::kMillisecond);

// Read and build the staged objects only, to see the share of building in the full load.
void stageScene(benchmark::State& state) {
    const SceneFile file;
    sw::bench::Engine engine;
    registerBenchTypes(engine.registry);
    for (auto _ : state) {
        // The result is dropped without a commit, so the world gains no scene objects from one
        // iteration to the next.
        benchmark::DoNotOptimize(sw::SceneLoader(*engine.world).read(file.path()));
    }
}
BENCHMARK(stageScene)->Unit(benchmark::kMillisecond);

// Each load is a single load, so it also unloads the copy the previous iteration committed.
void loadScene(benchmark::State& state) {
    const SceneFile file;
    sw::bench::Engine engine;
    registerBenchTypes(engine.registry);
    sw::SceneManager& scenes = engine.world->scenes();
    for (auto _ : state) {
        scenes.loadSceneFile(file.path());
        // Called directly instead of through a frame, so no component updates are counted in the
        // load time.
        scenes.processRequests();
    }
    // 100 * (1 + 7 * (1 + 6)) = 5,000. One exact copy must remain after the last iteration: a
    // failed load would leave fewer objects, and a previous copy not unloaded would leave more.
    if (engine.world->objects().size() != sites * (1 + baysPerSite * (1 + machinesPerBay))) {
        state.SkipWithError("the scene did not load");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(engine.world->objects().size()));
}
BENCHMARK(loadScene)->Unit(benchmark::kMillisecond);

} // namespace
