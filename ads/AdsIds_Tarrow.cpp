/*
 * Hands the stored game identifier to the placement ad service in awake and initializes analytics
 * in start, so the two services are set up in separate lifecycle steps.
 */
#include "ads/AdsIds_Tarrow.h"

#include "platform/services/Analytics.h"
#include "platform/services/PlacementAdService.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void AdsIds_Tarrow::registerType(sw::TypeRegistry& registry) {
    registry.add<AdsIds_Tarrow>("AdsIds_Tarrow").field("adsGameId", &AdsIds_Tarrow::adsGameId);
}

void AdsIds_Tarrow::awake() {
    world().services().placements().initialize(adsGameId, false);
}

void AdsIds_Tarrow::start() {
    world().services().analytics().initialize();
}

} // namespace sitework
