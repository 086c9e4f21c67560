/*
 * Runs the scene checker over fixture files, with the game's component types registered, and
 * compares the full list of messages it returns. One test expects an empty list from sound data,
 * the other an exact list from a scene broken on purpose.
 */
#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sitework {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/ground/fixtures";

// Builds a new registry for each call and fills it through GameHost, so that the checker knows the
// game's component types. The result holds one message per problem; empty means that nothing was
// reported.
std::vector<std::string> check(const std::filesystem::path& file) {
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    return sw::checkSceneFiles({file}, registry);
}

TEST(GroundContentCheck, TheFixtureScenesCheckCleanly) {
    EXPECT_EQ(check(fixtures / "scenes.json"), std::vector<std::string>{});
}

TEST(GroundContentCheck, DataTheGroundWorkCannotUseIsReportedByFileObjectAndField) {
    const std::string file = (fixtures / "bad/Ground.json").string();
    const std::string prefix = file + ": object ";
    // The lists are compared whole, so wording, order and number all count: a new check that fires
    // on this fixture has to be added here. An object can be reported more than once, as Counter
    // is for two components and Patch for two fields of one. IncreaseSand fails in two ways: the
    // first bed lacks a child surface, while the one under Level1 finds no counter for its work.
    EXPECT_EQ(
        check(file),
        (std::vector<std::string>{
            prefix +
                "\"Level/Bed\": component IncreaseSand: needs 1 children for the surfaces it moves, has 0",
            prefix + "\"Level/Counter\": component SandFillerScript: \"totalVal\" is 0; the mission needs at "
                     "least one unit of work to count",
            prefix +
                "\"Level/Counter\": component RoadRollerScript: \"totalVal\" is -2; the mission needs at "
                "least one unit of work to count",
            prefix +
                "\"Level/Heap\": component DescreaseSand: needs 2 children for the surfaces it moves, has 1",
            prefix +
                "\"Level/Water\": component WaterFiller: \"filler\" is not set; the water has no bar to fill",
            prefix + "\"Level/Lump\": component BucketScript: \"sandParticles\" is not set; the lump breaks "
                     "without its effect template",
            prefix +
                "\"Level/Patch\": component MudScript: \"trailObj\" is not set; the bucket draws no track",
            prefix + "\"Level/Patch\": component MudScript: \"rb\" is not set; the machine's speed cannot be "
                     "read, so the mud never levels",
            prefix +
                "\"Levels\": component LevelsHandlerScript: the level root has 2 children, the 30 missions "
                "need one each",
            prefix + "\"Levels/Level1/Bed\": component IncreaseSand: \"Level1\" holds no SandFillerScript or "
                     "SandFillerFreeMode; the slot's work would not count",
            prefix + "\"Orphans/Form\": component IncreaseCement: \"Orphans\" holds no "
                     "ConcreateMachineController; the slot's work would not count"}));
}

} // namespace
} // namespace sitework
