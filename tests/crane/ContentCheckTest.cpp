#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sitework::crane::test {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/crane/fixtures";

std::vector<std::string> check(const std::filesystem::path& file) {
    // The registry is local and filled before the check, so a call does not lean on types left by
    // an earlier test.
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    return sw::checkSceneFiles({file}, registry);
}

TEST(CraneContentCheck, TheFixtureScenesCheckCleanly) {
    EXPECT_EQ(check(fixtures / "scenes.json"), std::vector<std::string>{});
}

TEST(CraneContentCheck, DataTheRigsAndObjectivesCannotWorkWithIsReportedByFileObjectAndField) {
    // Messages start with the path as it was passed in, so the expected text is built from the
    // same fixture path.
    const std::string file = (fixtures / "bad/Crane.json").string();
    const std::string prefix = file + ": object ";
    EXPECT_EQ(
        check(file),
        (std::vector<std::string>{
            prefix +
                "\"Crane\": component CraneScript: \"Arm2\" is not set; its slider joint has no part to move",
            prefix +
                "\"Crane\": component CraneScript: \"HandMin\" 10 is above \"HandMax\" -10; the hand has no "
                "range to turn in",
            prefix +
                "\"Lifter\": component ForkLifterPro: \"FrontLifter\" is not set; its slider joint has no "
                "part to move",
            prefix +
                "\"Lifter\": component ForkLifterPro: \"min\" 2 is above \"max\" 0; the forks have no range "
                "to move in",
            prefix +
                "\"Rock\": component StonesDestroy: no child is tagged \"drop\"; no tool can break a piece "
                "of it",
            prefix +
                "\"Needle\": component ItemTriggerPlayer: \"buildingHealth\" is not set; the drill has no "
                "building to damage",
            prefix + "\"Zone\": component CrateScript: \"filler\" is not set; the zone has no bar to fill",
            prefix +
                "\"Slot\": component IncreaseNewWall: \"child\" is not set; the slot has no wall piece to "
                "raise"}));
}

} // namespace
} // namespace sitework::crane::test
