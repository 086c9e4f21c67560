/*
 * Makes one attempt at an ad each time the component is enabled. The removal check is a static
 * function of the mediator, so it works even when no mediator exists. An attempt that finds no ad
 * is dropped, not queued.
 */
#include "ads/Adscaller_Orn.h"

#include "ads/AdsMediatorManager.h"
#include "platform/services/PlacementAdService.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void Adscaller_Orn::registerType(sw::TypeRegistry& registry) {
    registry.add<Adscaller_Orn>("Adscaller_Orn").field("adLocation", &Adscaller_Orn::adLocation);
}

void Adscaller_Orn::onEnable() {
    if (!AdsMediatorManager::adsNotRemoved(world())) {
        return;
    }
    switch (adLocation) {
    case AdLocation::Selection:
        if (AdsMediatorManager* mediator = AdsMediatorManager::instance.get()) {
            // The result is ignored: without a ready interstitial the panel opens with no ad.
            mediator->showInterstitial();
        }
        return;
    case AdLocation::Pause: {
        sw::PlacementAdService& placements = world().services().placements();
        if (placements.isReady(sw::PlacementAdService::defaultPlacement)) {
            placements.show(sw::PlacementAdService::defaultPlacement, {});
        }
        return;
    }
    }
}

} // namespace sitework
