#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sitework {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/career/fixtures";

std::vector<std::string> check(const std::filesystem::path& file) {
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

} // namespace
} // namespace sitework
