/*
 * Counts trigger enters, stays and exits in separate fields and logs each through note(), with the
 * other object's name and the game time.
 */
#include "app/demo/DemoTriggerProbe.h"

#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

void DemoTriggerProbe::registerType(sw::TypeRegistry& registry) {
    registry.add<DemoTriggerProbe>("DemoTriggerProbe")
        .field("enters", &DemoTriggerProbe::enters)
        .field("stays", &DemoTriggerProbe::stays)
        .field("exits", &DemoTriggerProbe::exits);
}

void DemoTriggerProbe::onTriggerEnter(sw::Collider& other) {
    ++enters;
    note("enter", other);
}

// Stays can repeat, so the line carries the running total, raised first: the third reads "stay 3".
// The total is shared by all colliders that touch, not kept for each.
void DemoTriggerProbe::onTriggerStay(sw::Collider& other) {
    ++stays;
    note(fmt::format("stay {}", stays), other);
}

void DemoTriggerProbe::onTriggerExit(sw::Collider& other) {
    ++exits;
    note("exit", other);
}

void DemoTriggerProbe::note(const std::string& what, const sw::Collider& other) {
    world().log().info(fmt::format("{}: trigger {} {} at {:.2f} s", gameObject().name(), what,
                                   other.gameObject().name(), world().time().time()));
}

} // namespace sitework
