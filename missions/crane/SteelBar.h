#pragma once

#include "career/Mission.h"
#include "missions/crane/PlacedBar.h"

namespace sitework {

// A steel bar: eight of them lowered into their slots complete the mission.
class SteelBar : public PlacedBar {
public:
    SteelBar()
        : PlacedBar({.total = "/ 8",
                     .count = Mission::Counter::SteelBars,
                     .pitch = 90,
                     .markerObjectGoes = false}) {}

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
