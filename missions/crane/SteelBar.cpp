/*
 * Registers the steel bar with the fields shared by placed bars.
 */
#include "missions/crane/SteelBar.h"

namespace sitework {

void SteelBar::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<SteelBar>("SteelBar"));
}

} // namespace sitework
