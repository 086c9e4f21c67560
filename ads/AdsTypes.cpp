/*
 * Passes one registry through the registerType function of the advertising components, which is
 * where each names its fields and operations. Nothing is created or started here, and no state is
 * kept. A component added to this group needs its header included above and its own call in the
 * list.
 */
#include "ads/AdsTypes.h"

#include "ads/Adscaller_Orn.h"
#include "ads/AdsIds_Tarrow.h"
#include "ads/AdsMediatorManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BannerHandler.h"
#include "ads/BannerLoading.h"
#include "ads/DestroyAdsLoadPannel.h"
#include "ads/InterstitialHandler.h"
#include "ads/MediumBanner.h"
#include "ads/PrefListner.h"
#include "ads/RewardedAdsController.h"
#include "ads/RewardedVideoHandler.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerAdsTypes(sw::TypeRegistry& registry) {
    AdsMediatorManager::registerType(registry);
    BannerHandler::registerType(registry);
    InterstitialHandler::registerType(registry);
    RewardedVideoHandler::registerType(registry);
    // Where the screens ask for a rewarded video.
    RewardedAdsController::registerType(registry);
    BannerLoading::registerType(registry);
    MediumBanner::registerType(registry);
    Adscaller_Orn::registerType(registry);
    DestroyAdsLoadPannel::registerType(registry);
    AdsIds_Tarrow::registerType(registry);
    // The one type in the list that is named through a further namespace.
    Brinehall::PrefListner::registerType(registry);
    AppOpenAdManager::registerType(registry);
}

} // namespace sitework
