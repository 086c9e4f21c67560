#include "ads/AdsTypes.h"

#include "ads/AdsMediatorManager.h"
#include "ads/AppOpenAdManager.h"

void registerAdsTypes(sw::TypeRegistry& registry) {
    AdsMediatorManager::registerType(registry);
    AppOpenAdManager::registerType(registry);
}
