/*
 * Schedules its own game object for destruction whenever it is enabled, passing 0.3 as the delay.
 */
#include "ads/DestroyAdsLoadPannel.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void DestroyAdsLoadPannel::registerType(sw::TypeRegistry& registry) {
    registry.add<DestroyAdsLoadPannel>("DestroyAdsLoadPannel");
}

void DestroyAdsLoadPannel::onEnable() {
    world().destroy(gameObject(), 0.3f);
}

} // namespace sitework
