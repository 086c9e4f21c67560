/*
 * Registers the ground-floor slot with the fields addSlotFields supplies.
 */
#include "missions/crane/IncreaseNewWall.h"

void IncreaseNewWall::registerType(sw::TypeRegistry& registry) {
    addSlotFields(registry.add<IncreaseNewWall>("IncreaseNewWall"));
}
