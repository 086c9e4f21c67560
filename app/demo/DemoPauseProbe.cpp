/*
 * Records application pause notifications as the latest state, a count for each direction and a
 * log line.
 */
#include "app/demo/DemoPauseProbe.h"

#include "platform/World.h"

namespace sitework {

void DemoPauseProbe::registerType(sw::TypeRegistry& registry) {
    registry.add<DemoPauseProbe>("DemoPauseProbe")
        .field("pauses", &DemoPauseProbe::pauses)
        .field("resumes", &DemoPauseProbe::resumes)
        .field("paused", &DemoPauseProbe::paused);
}

void DemoPauseProbe::onApplicationPause(bool pause) {
    paused = pause;
    // The conditional yields the counter itself, so exactly one of the two goes up.
    ++(pause ? pauses : resumes);
    world().log().info(gameObject().name() + (pause ? ": paused" : ": resumed"));
}

} // namespace sitework
