/*
 * Registers the train bar with the fields shared by placed bars.
 */
#include "missions/crane/TrainBar.h"

namespace sitework {

void TrainBar::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<TrainBar>("TrainBar"));
}

} // namespace sitework
