#include "ads/AppOpenAdManager.h"

#include "platform/TypeRegistry.h"

bool AppOpenAdManager::isInterstialAdPresent = false;

void AppOpenAdManager::registerType(sw::TypeRegistry& registry) {
    registry.add<AppOpenAdManager>("AppOpenAdManager")
        .staticVar("isInterstialAdPresent", &AppOpenAdManager::isInterstialAdPresent);
}
