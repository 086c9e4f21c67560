/*
 * Registers the train bar with the fields it shares through PlacedBar.
 */
#include "missions/crane/TrainBar.h"

void TrainBar::registerType(sw::TypeRegistry& registry) {
    addBarFields(registry.add<TrainBar>("TrainBar"));
}
