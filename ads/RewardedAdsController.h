#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/PlacementAdService.h"

namespace sw {
class TypeRegistry;
class World;
} // namespace sw

namespace sitework {

// Where the screens ask for a rewarded video: the ad mediator's first, else the second service's.
class RewardedAdsController : public sw::Component {
public:
    static constexpr const char* placement = "Rewarded_Android";

    static sw::Ref<RewardedAdsController> Instance;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Shows one video if any source has one; the reward comes later, through the reward router.
    void ShowRewardedAd();

    // The end of a video of the second service: logged, and paid through the reward router when finished.
    static void secondServiceResult(sw::World& world, sw::PlacementAdService::ShowResult result);

private:
    void showSecondService();
};

} // namespace sitework
