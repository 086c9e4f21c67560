#include "missions/crane/PlacementCounter.h"

#include "career/Mission.h"

sw::Ref<sw::Image> PlacementCounter::show(const char* total) {
    Mission::showCounter(total);
    return Mission::bar(Mission::Bar::Material);
}
