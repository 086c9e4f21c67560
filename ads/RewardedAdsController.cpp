#include "ads/RewardedAdsController.h"

#include "ads/AdsMediatorManager.h"
#include "ads/AppOpenAdManager.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"

namespace sitework {

sw::Ref<RewardedAdsController> RewardedAdsController::Instance;

void RewardedAdsController::registerType(sw::TypeRegistry& registry) {
    registry.add<RewardedAdsController>("RewardedAdsController")
        .op("ShowRewardedAd", &RewardedAdsController::ShowRewardedAd)
        .staticVar("Instance", &RewardedAdsController::Instance);
}

// A later copy stays alive but is not registered.
void RewardedAdsController::awake() {
    if (!Instance) {
        Instance = this;
    }
    world().dontDestroyOnLoad(gameObject());
}

// With no video anywhere the player sees nothing and the stored reward kind stays set.
void RewardedAdsController::ShowRewardedAd() {
    AdsMediatorManager* mediator = AdsMediatorManager::instance.get();
    if (mediator && mediator->playRewardedVideo()) {
        return;
    }
    showSecondService();
}

void RewardedAdsController::showSecondService() {
    sw::PlacementAdService& placements = world().services().placements();
    if (!placements.isReady(placement)) {
        return;
    }
    world().log().info(std::string("Showing the rewarded video of placement ") + placement);
    sw::Ref<RewardedAdsController> self(this);
    placements.show(placement, [self](sw::PlacementAdService::ShowResult result) {
        if (self) {
            secondServiceResult(self->world(), result);
        }
    });
    // Coming back from this video must not bring up an app-open ad.
    AppOpenAdManager::isInterstialAdPresent = true;
}

// Only a video watched to the end pays.
void RewardedAdsController::secondServiceResult(sw::World& world, sw::PlacementAdService::ShowResult result) {
    switch (result) {
    case sw::PlacementAdService::ShowResult::Failed:
        world.log().error("The ad failed to be shown.");
        return;
    case sw::PlacementAdService::ShowResult::Skipped:
        world.log().info("The ad was skipped before reaching the end.");
        return;
    case sw::PlacementAdService::ShowResult::Finished:
        world.log().info("The ad was successfully shown.");
        Data_Orn::RewardedAdWatched(world);
        return;
    }
}

} // namespace sitework
