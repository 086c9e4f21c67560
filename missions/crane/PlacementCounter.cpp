/*
 * Shows the counter with its total and returns the Material bar.
 */
#include "missions/crane/PlacementCounter.h"

#include "career/Mission.h"

namespace sitework {

sw::Ref<sw::Image> PlacementCounter::show(const char* total) {
    Mission::showCounter(total);
    return Mission::bar(Mission::Bar::Material);
}

} // namespace sitework
