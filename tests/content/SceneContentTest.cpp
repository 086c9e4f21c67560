#include "app/GameHost.h"
#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

// The game's own content: every scene of the build list loads with every type the program registers.
TEST(SceneContentTest, EveryListedSceneLoads) {
    sw::TypeRegistry registry;
    sitework::GameHost::registerTypes(registry);
    const auto list = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content/scenes.json";
    ASSERT_TRUE(std::filesystem::exists(list));
    for (const std::string& problem : sw::checkSceneFiles({list}, registry)) {
        ADD_FAILURE() << problem;
    }
}

} // namespace
