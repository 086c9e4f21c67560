#pragma once

#include "career/Mission.h"
#include "missions/crane/WallSlot.h"

namespace sitework {

// A wall slot of the ground floor: eight pieces raised complete the mission.
class IncreaseNewWall : public WallSlot {
public:
    IncreaseNewWall()
        : WallSlot({.total = "/ 8", .count = Mission::Counter::SteelBars}) {}

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
