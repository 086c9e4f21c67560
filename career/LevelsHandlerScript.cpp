#include "career/LevelsHandlerScript.h"

#include "platform/SettingsStore.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

void LevelsHandlerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<LevelsHandlerScript>("LevelsHandlerScript")
        .field("currentLevel", &LevelsHandlerScript::currentLevel)
        .op("InitializeLevels", &LevelsHandlerScript::InitializeLevels)
        .op("DeactiveAllLevels", &LevelsHandlerScript::DeactiveAllLevels);
}

void LevelsHandlerScript::awake() {
    const int stored = world().settings().getInt(ProgressKeys::C_Level, ProgressKeys::firstLevel);
    currentLevel = ProgressKeys::checkedLevel(stored, world().log(), "LevelsHandlerScript");
    sw::Transform* content = transform().child(static_cast<std::size_t>(currentLevel - 1));
    if (!content) {
        world().log().error("LevelsHandlerScript: " + gameObject().path() + " has " +
                            std::to_string(transform().childCount()) + " missions, no content for mission " +
                            std::to_string(currentLevel));
        return;
    }
    content->gameObject().setActive(true);
}

void LevelsHandlerScript::InitializeLevels() {
    DeactiveAllLevels();
}

void LevelsHandlerScript::DeactiveAllLevels() {
    for (sw::Transform* child : transform().children()) {
        child->gameObject().setActive(false);
    }
}
