// Scenario text -> parse -> run on a headless game over the project's content. A malformed scenario must be a
// syntax error, a step that cannot be carried out a clean "BROKEN"; anything escaping is a finding.
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "fuzz/FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace {

// Inputs that only ask for a long run are skipped: slowness is not what this target looks for.
bool shortEnough(const sitework::Scenario& scenario) {
    constexpr double frameBudget = 600;
    double frames = 0;
    for (const sitework::ScenarioStep& step : scenario.steps) {
        if (step.command == "frames") {
            frames += step.integer(0);
        } else if (step.command == "seconds") {
            frames += step.number(0) * 60.0;
        }
        if (frames > frameBudget) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sitework::ScenarioCommands commands = sitework::ScenarioCommands::standard();
    const sitework::ScenarioParser parser(commands);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto folder = sitework::fuzz::scratchFolder();
    sitework::Scenario scenario;
    try {
        scenario = parser.parse(text, folder / "fuzz.scenario");
    } catch (const sitework::ScenarioError&) {
        return 0;
    }
    if (!shortEnough(scenario)) {
        return -1; // not added to the corpus
    }
    std::ostringstream out;
    sitework::GameHostOptions options;
    options.dataDir = folder / "data";
    options.contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content";
    options.errors = &out;
    sitework::GameHost host(options);
    sitework::ScenarioRunner(host, commands, {out, out, false}).run(scenario);
    (void)host.quit();
    return 0;
}
