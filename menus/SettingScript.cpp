/*
 * Applies the quality choice and the volume from the settings panel. A quality choice moves the
 * tick mark and sets the engine's level through a fixed table, without writing it to the settings
 * here. The volume is both applied at once and stored.
 */
#include "menus/SettingScript.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

#include <array>

namespace sitework {

namespace {
// The engine quality level behind each choice.
constexpr std::array<int, 3> qualityLevels = {0, 2, 4};
} // namespace

void SettingScript::registerType(sw::TypeRegistry& registry) {
    registry.add<SettingScript>("SettingScript")
        .field("CheckMarks", &SettingScript::CheckMarks)
        .op("SetGameQuality", &SettingScript::SetGameQuality)
        .op("HideAllChcks", &SettingScript::HideAllChcks)
        .op("SetSound", &SettingScript::SetSound)
        .validate([](const SettingScript& settings) {
            std::vector<std::string> problems;
            if (settings.CheckMarks.size() != qualityLevels.size()) {
                problems.push_back("CheckMarks has " + std::to_string(settings.CheckMarks.size()) +
                                   " tick marks; the quality choices 0, 1 and 2 need one each");
            }
            return problems;
        });
}

// A choice without its tick mark or quality level changes nothing.
void SettingScript::SetGameQuality(int no) {
    // Both sizes are tested because the tick marks come from the scene and may be fewer than the
    // levels. The return comes before any tick is cleared.
    if (no < 0 || no >= static_cast<int>(qualityLevels.size()) || no >= static_cast<int>(CheckMarks.size())) {
        world().log().error("SettingScript.SetGameQuality: no quality choice " + std::to_string(no));
        return;
    }
    // Cleared first so that one tick remains. Choice 1 hides all the marks, shows mark 1 and sets
    // quality level 2.
    HideAllChcks();
    if (const sw::Ref<sw::GameObject>& tick = CheckMarks[static_cast<std::size_t>(no)]) {
        tick->setActive(true);
    }
    world().setQualityLevel(qualityLevels[static_cast<std::size_t>(no)]);
}

void SettingScript::HideAllChcks() {
    for (const sw::Ref<sw::GameObject>& tick : CheckMarks) {
        if (tick) {
            tick->setActive(false);
        }
    }
}

void SettingScript::SetSound(float slider) {
    world().audio().listenerVolume = slider;
    // Stored exactly as applied above; neither line limits the range.
    world().settings().setFloat(ProgressKeys::sound, slider);
}

} // namespace sitework
