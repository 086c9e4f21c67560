/*
 * Ties the mediator's rectangle banner to the enabled state of this component. Enabling asks for
 * it only while ads have not been removed, disabling hides it without that check, and with no
 * mediator both do nothing.
 */
#include "ads/MediumBanner.h"

#include "ads/AdsMediatorManager.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void MediumBanner::registerType(sw::TypeRegistry& registry) {
    registry.add<MediumBanner>("MediumBanner");
}

void MediumBanner::onEnable() {
    AdsMediatorManager* mediator = AdsMediatorManager::instance.get();
    if (mediator && mediator->checkIfAdsNotRemoved()) {
        mediator->ShowRectBanner();
    }
}

void MediumBanner::onDisable() {
    if (AdsMediatorManager* mediator = AdsMediatorManager::instance.get()) {
        mediator->HideRectBanner();
    }
}

} // namespace sitework
