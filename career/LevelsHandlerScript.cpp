/*
 * Picks the mission to play from the stored settings and activates the matching child of this
 * object. The position of a child decides which mission it belongs to, so reordering the children
 * changes what each mission number loads. The registered validator checks the same layout, and
 * also gathers the trigger problems of each child.
 */
#include "career/LevelsHandlerScript.h"

#include "career/DrawnTriggers.h"
#include "platform/GameObject.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

void LevelsHandlerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<LevelsHandlerScript>("LevelsHandlerScript")
        .field("currentLevel", &LevelsHandlerScript::currentLevel)
        .op("InitializeLevels", &LevelsHandlerScript::InitializeLevels)
        .op("DeactiveAllLevels", &LevelsHandlerScript::DeactiveAllLevels)
        .validate([](const LevelsHandlerScript& root) {
            std::vector<std::string> problems;
            const std::size_t missions = root.transform().childCount();
            // Only too few children count as a problem; extra ones pass. A shortage does not end
            // the check, so trigger problems are reported along with it.
            if (missions < static_cast<std::size_t>(ProgressKeys::lastLevel)) {
                problems.push_back("the level root has " + std::to_string(missions) + " children, the " +
                                   std::to_string(ProgressKeys::lastLevel) + " missions need one each");
            }
            for (const sw::Transform* mission : root.transform().children()) {
                for (std::string& line : undrawnTriggers(mission->gameObject())) {
                    problems.push_back(std::move(line));
                }
            }
            return problems;
        });
}

void LevelsHandlerScript::awake() {
    const int stored = world().settings().getInt(ProgressKeys::C_Level, ProgressKeys::firstLevel);
    currentLevel = ProgressKeys::checkedLevel(stored, world().log(), "LevelsHandlerScript");
    // Missions count from 1 and children from 0, so mission 3 uses child 2.
    sw::Transform* content = transform().child(static_cast<std::size_t>(currentLevel - 1));
    if (!content) {
        world().log().error("LevelsHandlerScript: " + gameObject().path() + " has " +
                            std::to_string(transform().childCount()) + " missions, no content for mission " +
                            std::to_string(currentLevel));
        return;
    }
    // Nothing here switches the other missions off, so their content has to be inactive already.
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

} // namespace sitework
