/*
 * Registers the roof bar with the fields it shares through PlacedBar.
 */
#include "missions/crane/SteelBarRoof.h"

void SteelBarRoof::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<SteelBarRoof>("SteelBarRoof"));
}
