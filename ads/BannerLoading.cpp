/*
 * Ties the mediator's bottom banner to the enabled state of this component. Enabling asks for it
 * only while ads have not been removed, disabling hides it without that check, and with no
 * mediator both do nothing.
 */
#include "ads/BannerLoading.h"

#include "ads/AdsMediatorManager.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void BannerLoading::registerType(sw::TypeRegistry& registry) {
    registry.add<BannerLoading>("BannerLoading");
}

void BannerLoading::onEnable() {
    AdsMediatorManager* mediator = AdsMediatorManager::instance.get();
    if (mediator && mediator->checkIfAdsNotRemoved()) {
        mediator->showBanner();
    }
}

void BannerLoading::onDisable() {
    if (AdsMediatorManager* mediator = AdsMediatorManager::instance.get()) {
        mediator->hideBanner();
    }
}

} // namespace sitework
