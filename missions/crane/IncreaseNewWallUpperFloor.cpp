/*
 * Registers the upper floor wall slot under its own name with the shared fields.
 */
#include "missions/crane/IncreaseNewWallUpperFloor.h"

namespace sitework {

void IncreaseNewWallUpperFloor::registerType(sw::TypeRegistry& registry) {
    addSlotFields(registry.add<IncreaseNewWallUpperFloor>("IncreaseNewWallUpperFloor"));
}

} // namespace sitework
