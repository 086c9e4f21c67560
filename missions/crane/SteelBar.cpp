/*
 * Registers the steel bar with the fields it shares through PlacedBar.
 */
#include "missions/crane/SteelBar.h"

void SteelBar::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<SteelBar>("SteelBar"));
}
