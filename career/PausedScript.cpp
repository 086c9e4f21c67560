/*
 * Shows one tick out of a list, picked by the stored control layout at start or by a number passed
 * in later. The layout number is used directly as the index into the list, so the order of the
 * ticks matters.
 */
#include "career/PausedScript.h"

#include "platform/GameObject.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

#include <string>

namespace sitework {

void PausedScript::registerType(sw::TypeRegistry& registry) {
    registry.add<PausedScript>("PausedScript")
        .field("Ticks", &PausedScript::Ticks)
        .op("ActiveTick", &PausedScript::ActiveTick);
}

// Layouts 0 (never chosen), 1 and 2 have a tick here; tilt (3) leaves the ticks as the scene has them.
void PausedScript::start() {
    const int layout = world().settings().getInt(ProgressKeys::Controls);
    if (layout >= 0 && layout <= 2) {
        ActiveTick(layout);
    }
}

void PausedScript::ActiveTick(int no) {
    // With three ticks, 0 to 2 are accepted; 3 is logged and leaves the current tick showing.
    if (no < 0 || no >= static_cast<int>(Ticks.size())) {
        world().log().error("PausedScript.ActiveTick: no tick " + std::to_string(no) + " among " +
                            std::to_string(Ticks.size()));
        return;
    }
    // Clearing every tick first means the earlier choice need not be remembered.
    for (const auto& tick : Ticks) {
        tick->setActive(false);
    }
    Ticks[static_cast<std::size_t>(no)]->setActive(true);
}

} // namespace sitework
