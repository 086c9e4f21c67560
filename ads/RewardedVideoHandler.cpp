/*
 * Keeps one rewarded ad going round from load to show and back to load. Starting waits in a
 * routine, then sets the handlers and makes the first load; closing a video loads the next one
 * through the same handlers. The reward is paid on the service's earned-reward notification, not
 * on showing or closing.
 */
#include "ads/RewardedVideoHandler.h"

#include "ads/WhileAlive.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"

namespace sitework {

namespace {
using Format = sw::AdService::Format;
} // namespace

void RewardedVideoHandler::registerType(sw::TypeRegistry& registry) {
    registry.add<RewardedVideoHandler>("RewardedVideoHandler")
        .field("rewardAdUnitId", &RewardedVideoHandler::rewardAdUnitId)
        .field("waitTime", &RewardedVideoHandler::waitTime)
        .op("requestAd", &RewardedVideoHandler::requestAd)
        .op("playRewardedVideo", &RewardedVideoHandler::playRewardedVideo);
}

void RewardedVideoHandler::awake() {
    world().dontDestroyOnLoad(gameObject());
}

void RewardedVideoHandler::start() {
    startRoutine(firstRequest());
}

sw::Routine RewardedVideoHandler::firstRequest() {
    co_await sw::waitSeconds(waitTime);
    createRewardedAd();
    requestAd();
}

void RewardedVideoHandler::createRewardedAd() {
    // Filling this in is what marks the rewarded object as created; from then on requestAd goes
    // straight to the load.
    rewardedAd = rewardAdUnitId;
    sw::AdService::Handlers handlers;
    handlers.loaded = logWhileAlive(*this, "HandleRewardedAdLoaded event received");
    handlers.loadFailed = logWhileAlive(*this, "HandleRewardedAdFailedToLoad event received with message: ");
    handlers.opened = logWhileAlive(*this, "HandleRewardedAdOpening event received");
    handlers.showFailed = logWhileAlive(*this, "HandleRewardedAdFailedToShow event received with message: ");
    // Kept apart from the closed handler, so a video that is closed without an earned reward still
    // loads the next one but pays nothing.
    handlers.earnedReward =
        whileAlive(*this, [](RewardedVideoHandler& h) { Data_Orn::RewardedAdWatched(h.world()); });
    handlers.closed = whileAlive(*this, [](RewardedVideoHandler& h) {
        h.world().log().info("HandleRewardedAdClosed event received");
        h.requestAd();
    });
    world().services().ads().setHandlers(Format::Rewarded, rewardAdUnitId, std::move(handlers));
}

// Asked for before the first request is due, the handler creates its rewarded object at once.
void RewardedVideoHandler::requestAd() {
    if (!rewardedAd) {
        createRewardedAd();
    }
    world().services().ads().load(Format::Rewarded, *rewardedAd);
    world().log().info("add requested!");
}

// True means only that the service was told to show the video; whether it earns the reward is
// known later, through the handler.
bool RewardedVideoHandler::ShowRewardedCheck() {
    sw::AdService& ads = world().services().ads();
    if (rewardedAd && ads.isLoaded(Format::Rewarded, *rewardedAd)) {
        ads.show(Format::Rewarded, *rewardedAd);
        return true;
    }
    // Nothing was ready, so a load is started for a later attempt, and false tells the caller that
    // no video came up this time.
    requestAd();
    return false;
}

} // namespace sitework
