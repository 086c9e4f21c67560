/*
 * Runs the scene checker over fixture files with the game's own component types registered, and
 * compares the complete list of problems it returns. One test expects an empty list; the other
 * feeds it broken machine data and expects exact messages in a fixed order.
 */
#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sitework {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/machines/fixtures";

std::vector<std::string> check(const std::filesystem::path& file) {
    // A new registry for each call keeps the checks independent. The types must be registered
    // before the checker reads the file, because it looks components up there.
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    return sw::checkSceneFiles({file}, registry);
}

TEST(MachinesContentCheck, TheFixtureScenesCheckCleanly) {
    EXPECT_EQ(check(fixtures / "scenes.json"), std::vector<std::string>{});
}

TEST(MachinesContentCheck, DataTheMachinesCannotWorkWithIsReportedByFileObjectAndField) {
    // The messages begin with the path as it was passed in, so the prefix is built from the same
    // path.
    const std::string file = (fixtures / "bad/Machines.json").string();
    const std::string prefix = file + ": object ";
    // Whole vectors are compared, so an extra, missing or reordered message fails too. FreeManager
    // yields two messages because the length of its list and an empty element are reported
    // separately.
    EXPECT_EQ(
        check(file),
        (std::vector<std::string>{
            prefix + "\"Controls\": component SliderHandler: not set: \"slider2\", \"slider3\", \"slider4\", "
                     "\"slider5\", \"slider6\", \"slider7\", \"slider8\", \"slider9\", \"slider10\", "
                     "\"slider11\", \"slider12\", \"slider13\"; the controls need all 13 sliders",
            prefix + "\"Truck\": component TuckScript: \"truckBackSide\" is not set; its slider joint has no "
                     "part to move",
            prefix + "\"Dozer\": component Player: \"wheels\": \"Chain\" is not set; a tracked machine runs "
                     "its tracks",
            prefix + "\"FreeManager\": component GamePlayScriptFreeMode: \"FreeVehicles\" has 2 templates, "
                     "the 14 garage vehicles need one each",
            prefix + "\"FreeManager\": component GamePlayScriptFreeMode: \"FreeVehicles\" element 1 has no "
                     "vehicle template"}));
}

} // namespace
} // namespace sitework
