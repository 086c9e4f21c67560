/*
 * Passes one registry to each event component's own registerType in turn; a component added beside
 * these needs its own call here to be registered along with them.
 */
#include "platform/events/EventTypes.h"

#include "platform/events/ActiveSwitch.h"
#include "platform/events/DialogQueue.h"
#include "platform/events/HoldAxis.h"
#include "platform/events/HoldRepeat.h"
#include "platform/events/ShowWhileActive.h"
#include "platform/events/TriggerRelay.h"

namespace sw {

void registerEventTypes(TypeRegistry& registry) {
    TriggerRelay::registerType(registry);
    HoldRepeat::registerType(registry);
    HoldAxis::registerType(registry);
    ActiveSwitch::registerType(registry);
    ShowWhileActive::registerType(registry);
    DialogQueue::registerType(registry);
}

} // namespace sw
