#pragma once

#include "career/Mission.h"
#include "missions/crane/PlacedBar.h"

namespace sitework {

// A train bar: four of them laid flat in their slots complete the mission.
class TrainBar : public PlacedBar {
public:
    TrainBar()
        : PlacedBar(
              {.total = "/ 4", .count = Mission::Counter::TrainBars, .pitch = 0, .markerObjectGoes = true}) {}

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
