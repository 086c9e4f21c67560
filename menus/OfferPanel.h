#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The offer panel's rewarded-video buttons: a kind set on the button, no reward, or a vehicle.
class OfferPanel : public sw::Component {
public:
    int rewardType = 0;

    static void registerType(sw::TypeRegistry& registry);

    // Plays a video that pays nothing.
    void RewardedAd();
    // Plays a video paying the reward of kind `value`.
    void RewardedAd(int value);
    void WatchVideoToUnlockVehicle();
    void Back();

private:
    void showVideo();
};

} // namespace sitework
