/*
 * Registers the upper-floor slot with the fields addSlotFields supplies.
 */
#include "missions/crane/IncreaseNewWallUpperFloor.h"

void IncreaseNewWallUpperFloor::registerType(sw::TypeRegistry& registry) {
    addSlotFields(registry.add<IncreaseNewWallUpperFloor>("IncreaseNewWallUpperFloor"));
}
