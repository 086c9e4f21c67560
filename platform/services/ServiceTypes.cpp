/*
 * Gathers the registration of the service components in one call, so the registry learns both
 * types together.
 */
#include "platform/services/ServiceTypes.h"

#include "platform/services/CameraShake.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/TypeRegistry.h"

namespace sw {

void registerServiceTypes(TypeRegistry& registry) {
    CameraShake::registerType(registry);
    DailyRewardCalendar::registerType(registry);
}

} // namespace sw
