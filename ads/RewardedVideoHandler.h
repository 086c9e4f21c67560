#pragma once

#include "platform/Component.h"

#include <optional>
#include <string>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// One rewarded-video ad unit of the first advertising service: keeps a video loaded, shows it when asked and
// hands the earned reward to the reward router.
class RewardedVideoHandler : public sw::Component {
public:
    // Set by the mediator before it enables the handler.
    std::string rewardAdUnitId;
    // Seconds between the handler's start and its first request.
    float waitTime = 0.025f;

    // The unit whose rewarded object the service holds for this handler; none before the first request.
    std::optional<std::string> rewardedAd;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void start() override;

    void requestAd();
    // Shows a loaded video; without one, asks for one. True when a video was shown.
    bool ShowRewardedCheck();
    void playRewardedVideo() { ShowRewardedCheck(); }
    const std::string& getAdId() const { return rewardAdUnitId; }

private:
    sw::Routine firstRequest();
    void createRewardedAd();
};

} // namespace sitework
