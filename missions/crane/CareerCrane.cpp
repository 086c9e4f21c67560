/*
 * Snaps and locks the parked crane before it reports completion.
 */
#include "missions/crane/CareerCrane.h"

void CareerCrane::fullBar(sw::GameObject& zone) {
    snap(zone);
    lock();
    zoneOff(zone);
    disable();
    resetBar();
    complete();
}
