/*
 * Reads the stored level once, at start, and switches its own object off for levels 3, 4, 5 and 6;
 * other levels leave it as it was.
 */
#include "career/OffInLevels.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

void OffInLevels::registerType(sw::TypeRegistry& registry) {
    registry.add<OffInLevels>("OffInLevels");
}

void OffInLevels::start() {
    const int level = world().settings().getInt(ProgressKeys::C_Level);
    if (level >= 3 && level <= 6) {
        gameObject().setActive(false);
    }
}

} // namespace sitework
