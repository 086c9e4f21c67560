/*
 * Registers the ground floor wall slot with its shared slot fields.
 */
#include "missions/crane/IncreaseNewWall.h"

namespace sitework {

void IncreaseNewWall::registerType(sw::TypeRegistry& registry) {
    addSlotFields(registry.add<IncreaseNewWall>("IncreaseNewWall"));
}

} // namespace sitework
