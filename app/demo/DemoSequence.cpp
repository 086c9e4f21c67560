/*
 * Starts a coroutine that counts `step` up to `steps`, waiting one interval before each count, the
 * first included.
 */
#include "app/demo/DemoSequence.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

void DemoSequence::registerType(sw::TypeRegistry& registry) {
    registry.add<DemoSequence>("DemoSequence")
        .field("steps", &DemoSequence::steps)
        .field("interval", &DemoSequence::interval)
        .field("step", &DemoSequence::step);
}

void DemoSequence::start() {
    startRoutine(run());
}

sw::Routine DemoSequence::run() {
    // The position is the field itself, so starting with step 1 of 3 leaves two waits, and 0 steps
    // end the routine at once.
    while (step < steps) {
        co_await sw::waitSeconds(interval);
        ++step;
        world().log().info(fmt::format("{}: sequence step {} of {} at {:.2f} s", gameObject().name(), step,
                                       steps, world().time().time()));
    }
}

} // namespace sitework
