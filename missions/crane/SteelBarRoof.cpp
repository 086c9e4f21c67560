/*
 * Registers the roof bar with the fields shared by placed bars.
 */
#include "missions/crane/SteelBarRoof.h"

namespace sitework {

void SteelBarRoof::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<SteelBarRoof>("SteelBarRoof"));
}

} // namespace sitework
