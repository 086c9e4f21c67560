// The career's autopilots played headless one after another, each from a fresh install in a new program, as
// `make run` plays them: the game time they cover against the wall time they take. The counter
// `x_real_time` is how many times faster than real time the career runs on one core (the goal is 1000);
// `frame_us` is the wall time of a frame, the scene loads included.
#include "app/GameHost.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path contentDir = fs::path(SITEWORK_SOURCE_DIR) / "content";

fs::path dataDir() {
    return fs::temp_directory_path() / "sitework-career-bench";
}

std::vector<fs::path> careerAutopilots() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(contentDir / "autopilot")) {
        // Only the playable ones: a draft that waits for a control is kept as mission*.scenario.pending.
        if (entry.path().filename().string().starts_with("mission") &&
            entry.path().extension() == ".scenario") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Played {
    double gameTime = 0.0;
    double frames = 0.0;
};

// Plays one autopilot from a fresh install; the game time and frames it covered, or nothing after a failure
// (the benchmark is then skipped with the error).
std::optional<Played> playMission(benchmark::State& state, const sitework::ScenarioCommands& commands,
                                  const sitework::Scenario& scenario) {
    fs::remove_all(dataDir());
    std::ostringstream sink;
    sitework::GameHostOptions options;
    options.dataDir = dataDir();
    options.contentDir = contentDir;
    options.errors = &sink;
    sitework::GameHost host(options);
    if (sitework::ScenarioRunner(host, commands, {sink, sink}).run(scenario) !=
        sitework::ScenarioOutcome::Passed) {
        state.SkipWithError(("autopilot failed: " + scenario.file.string()).c_str());
        return std::nullopt;
    }
    const Played played{host.world().time().time(), static_cast<double>(host.world().time().frameCount())};
    if (!host.quit()) {
        state.SkipWithError("the settings could not be saved at quit");
        return std::nullopt;
    }
    return played;
}

void count(benchmark::State& state, const Played& total) {
    state.counters["x_real_time"] = benchmark::Counter(total.gameTime, benchmark::Counter::kIsRate);
    // The wall time over the frames, in microseconds: 1e6 / (frames per second).
    state.counters["frame_us"] =
        benchmark::Counter(total.frames * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CareerAutopilots(benchmark::State& state) {
    const sitework::ScenarioCommands commands = sitework::ScenarioCommands::standard();
    const sitework::ScenarioParser parser(commands);
    std::vector<sitework::Scenario> scenarios;
    for (const fs::path& file : careerAutopilots()) {
        scenarios.push_back(parser.parseFile(file));
    }
    Played total;
    for (auto _ : state) {
        for (const sitework::Scenario& scenario : scenarios) {
            const std::optional<Played> played = playMission(state, commands, scenario);
            if (!played) {
                return;
            }
            total.gameTime += played->gameTime;
            total.frames += played->frames;
        }
    }
    fs::remove_all(dataDir());
    state.counters["missions"] = static_cast<double>(scenarios.size());
    count(state, total);
}

// One mission at a time, so the slow ones show: the argument is the autopilot's place in file order.
void BM_CareerMission(benchmark::State& state) {
    const std::vector<fs::path> files = careerAutopilots();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= files.size()) {
        state.SkipWithError("no autopilot at this place");
        return;
    }
    const sitework::ScenarioCommands commands = sitework::ScenarioCommands::standard();
    const sitework::Scenario scenario = sitework::ScenarioParser(commands).parseFile(files[index]);
    state.SetLabel(scenario.file.filename().string());
    Played total;
    for (auto _ : state) {
        const std::optional<Played> played = playMission(state, commands, scenario);
        if (!played) {
            return;
        }
        total.gameTime += played->gameTime;
        total.frames += played->frames;
    }
    fs::remove_all(dataDir());
    count(state, total);
}

} // namespace

BENCHMARK(BM_CareerAutopilots)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CareerMission)->DenseRange(0, 29)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
