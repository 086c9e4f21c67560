#pragma once

#include "career/Mission.h"
#include "missions/crane/WallSlot.h"

namespace sitework {

// A wall slot of the upper floor: four pieces raised complete the mission.
class IncreaseNewWallUpperFloor : public WallSlot {
public:
    IncreaseNewWallUpperFloor()
        : WallSlot({.total = "/ 4", .count = Mission::Counter::RoofBars}) {}

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
