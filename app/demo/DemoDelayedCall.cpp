/*
 * Books one delayed call when the component starts and counts its firing in the object, in a
 * static total and, if a key is set, in the settings.
 */
#include "app/demo/DemoDelayedCall.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

int DemoDelayedCall::firedTotal = 0;

void DemoDelayedCall::registerType(sw::TypeRegistry& registry) {
    // start() books the call by the text "Fire", so the name must stay the same in both places.
    registry.add<DemoDelayedCall>("DemoDelayedCall")
        .field("delay", &DemoDelayedCall::delay)
        .field("countKey", &DemoDelayedCall::countKey)
        .field("fired", &DemoDelayedCall::fired)
        .op("Fire", &DemoDelayedCall::Fire)
        .staticVar("firedTotal", &DemoDelayedCall::firedTotal);
}

void DemoDelayedCall::start() {
    invoke("Fire", delay);
}

void DemoDelayedCall::Fire() {
    ++fired;
    ++firedTotal;
    if (!countKey.empty()) {
        world().settings().setInt(countKey, world().settings().getInt(countKey) + 1);
    }
    world().log().info(
        fmt::format("{}: delayed call Fire at {:.2f} s", gameObject().name(), world().time().time()));
}

} // namespace sitework
