/*
 * Starts rewarded videos from the offer panel and notes which reward they pay. The reward kind
 * travels through the shared `Data_Orn::AdType`, not through the ad call, so a later write
 * replaces an earlier one.
 */
#include "menus/OfferPanel.h"

#include "ads/RewardedAdsController.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"

namespace sitework {

namespace {
constexpr int noReward = 0;
} // namespace

void OfferPanel::registerType(sw::TypeRegistry& registry) {
    // Both video buttons bind by one name; the binding's argument picks the form.
    registry.add<OfferPanel>("OfferPanel")
        .field("rewardType", &OfferPanel::rewardType)
        .op("RewardedAd", static_cast<void (OfferPanel::*)()>(&OfferPanel::RewardedAd))
        .op("RewardedAd", static_cast<void (OfferPanel::*)(int)>(&OfferPanel::RewardedAd))
        .op("WatchVideoToUnlockVehicle", &OfferPanel::WatchVideoToUnlockVehicle)
        .op("Back", &OfferPanel::Back);
}

// Without an ads controller no video starts, but the callers still set `AdType`.
void OfferPanel::showVideo() {
    if (RewardedAdsController* ads = RewardedAdsController::Instance.get()) {
        ads->ShowRewardedAd();
    }
}

void OfferPanel::RewardedAd() {
    showVideo();
    Data_Orn::AdType = noReward;
}

void OfferPanel::RewardedAd(int value) {
    rewardType = value;
    // Set before the video starts, so the kind is in place however soon the reward is paid.
    Data_Orn::AdType = value;
    showVideo();
}

void OfferPanel::WatchVideoToUnlockVehicle() {
    Data_Orn::AdType = Data_Orn::PremiumSandThrower;
    showVideo();
}

void OfferPanel::Back() {
    gameObject().setActive(false);
}

} // namespace sitework
