#pragma once

#include "career/Mission.h"
#include "missions/crane/PlacedBar.h"

namespace sitework {

// A roof bar: four of them lowered into their slots complete the mission.
class SteelBarRoof : public PlacedBar {
public:
    SteelBarRoof()
        : PlacedBar(
              {.total = "/ 4", .count = Mission::Counter::RoofBars, .pitch = 90, .markerObjectGoes = false}) {
    }

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
