// The career's autopilots played headless one after another, each from a fresh install in a new program, as
// `make run` plays them: the game time they cover against the wall time they take. The counter
// `x_real_time` is how many times faster than real time the career runs on one core (the goal is 1000).
#include "app/GameHost.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path contentDir = fs::path(SITEWORK_SOURCE_DIR) / "content";

std::vector<fs::path> careerAutopilots() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(contentDir / "autopilot")) {
        if (entry.path().filename().string().starts_with("mission")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void BM_CareerAutopilots(benchmark::State& state) {
    const sitework::ScenarioCommands commands = sitework::ScenarioCommands::standard();
    const sitework::ScenarioParser parser(commands);
    std::vector<sitework::Scenario> scenarios;
    for (const fs::path& file : careerAutopilots()) {
        scenarios.push_back(parser.parseFile(file));
    }
    const fs::path data = fs::temp_directory_path() / "sitework-career-bench";
    std::ostringstream sink;
    double gameTime = 0.0;
    for (auto _ : state) {
        for (const sitework::Scenario& scenario : scenarios) {
            fs::remove_all(data);
            sitework::GameHostOptions options;
            options.dataDir = data;
            options.contentDir = contentDir;
            options.errors = &sink;
            sitework::GameHost host(options);
            if (sitework::ScenarioRunner(host, commands, {sink, sink}).run(scenario) !=
                sitework::ScenarioOutcome::Passed) {
                state.SkipWithError(("autopilot failed: " + scenario.file.string()).c_str());
                return;
            }
            gameTime += host.world().time().time();
            if (!host.quit()) {
                state.SkipWithError("the settings could not be saved at quit");
                return;
            }
        }
    }
    fs::remove_all(data);
    state.counters["missions"] = static_cast<double>(scenarios.size());
    state.counters["x_real_time"] = benchmark::Counter(gameTime, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_CareerAutopilots)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
