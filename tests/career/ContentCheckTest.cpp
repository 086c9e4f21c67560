#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sitework {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/career/fixtures";

std::vector<std::string> check(const std::filesystem::path& file) {
    // A new registry is filled for each check, and that must happen first, because the checker is
    // handed the types through it.
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    return sw::checkSceneFiles({file}, registry);
}

TEST(ContentCheck, TheFixtureMissionsCheckCleanly) {
    EXPECT_TRUE(check(fixtures / "scenes.json").empty());
}

TEST(ContentCheck, MissionsWithoutATimeLimitOrContentEachAreReported) {
    const auto problems = check(fixtures / "ShortMissions.json");
    const std::string file = (fixtures / "ShortMissions.json").string();
    // The comparison is exact: both shortfalls, 3 limits and 2 levels against 30 missions, are
    // reported in one pass and in this order.
    EXPECT_EQ(
        problems,
        (std::vector<std::string>{
            file +
                ": object \"GameManager\": component GamePlayScript: \"LevelTime\" has 3 time limits, the 30 "
                "missions need one each",
            file +
                ": object \"Levels\": component LevelsHandlerScript: the level root has 2 children, the 30 "
                "missions need one each"}));
}

// Zones, beds and spots the machine must reach need a mark of their own or a drawn piece of their mission
// under them; the fixture's passing cases are a zone's mark, a turned slab and a machine's own tool.
TEST(ContentCheck, GoalTriggersWithNothingDrawnOnOrUnderThemAreReported) {
    const std::string file = (fixtures / "UndrawnTriggers.json").string();
    const std::string prefix = file + ": object \"Levels\": component LevelsHandlerScript: ";
    const std::string unseen = "\" has nothing drawn on or under it, so the player cannot see it";
    EXPECT_EQ(check(file), (std::vector<std::string>{
                               prefix + "the level root has 2 children, the 30 missions need one each",
                               prefix + "trigger \"Levels/Level1/BareZone" + unseen,
                               prefix + "trigger \"Levels/Level1/BedBesideTheSlab" + unseen,
                               prefix + "trigger \"Levels/Level1/SpotUnderTheSign" + unseen,
                               prefix + "trigger \"Levels/Level2/SpotOnLevel1sSlab" + unseen}));
}

} // namespace
} // namespace sitework
