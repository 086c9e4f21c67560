/*
 * Registers the demo components by calling each class's own registerType. A new demo component
 * needs its include and its call here to be registered with the rest.
 */
#include "app/demo/DemoTypes.h"

#include "app/demo/DemoDelayedCall.h"
#include "app/demo/DemoMover.h"
#include "app/demo/DemoPauseProbe.h"
#include "app/demo/DemoSequence.h"
#include "app/demo/DemoTriggerProbe.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerDemoTypes(sw::TypeRegistry& registry) {
    DemoDelayedCall::registerType(registry);
    DemoSequence::registerType(registry);
    DemoMover::registerType(registry);
    DemoTriggerProbe::registerType(registry);
    DemoPauseProbe::registerType(registry);
}

} // namespace sitework
