/*
 * Runs the closing sequence of a full park bar, completion last.
 */
#include "missions/crane/CareerCrane.h"

namespace sitework {

void CareerCrane::fullBar(sw::GameObject& zone) {
    snap(zone);
    lock();
    zoneOff(zone);
    disable();
    resetBar();
    complete();
}

} // namespace sitework
