/*
 * Fills one type registry by passing it in turn through the registration functions for services,
 * UI, audio, rendering, physics and events, so a caller needs a single call.
 */
#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/events/EventTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiTypes.h"

namespace sw {

void registerPlatformTypes(TypeRegistry& registry) {
    registerServiceTypes(registry);
    registerUiTypes(registry);
    registerAudioTypes(registry);
    registerRenderTypes(registry);
    registerPhysicsTypes(registry);
    registerEventTypes(registry);
}

} // namespace sw
