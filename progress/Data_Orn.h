#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
class World;
} // namespace sw

// Routes a finished rewarded video to the reward of the screen that asked for it.
class Data_Orn : public sw::Component {
public:
    // Reward kinds the router pays; a screen stores one in `AdType` before it asks for a video.
    static constexpr int MenuCash = 2;
    static constexpr int MoreTime = 3;
    static constexpr int DriveVehicle = 4;
    static constexpr int GarageCash = 5;
    static constexpr int VideoLadder = 6;
    static constexpr int Cash500 = 7;
    static constexpr int Cash1000 = 8;
    static constexpr int MenuCash1500 = 9;
    static constexpr int PremiumSandThrower = 10;
    static constexpr int DoubleReward = 11;
    static constexpr int SkipLevel = 12;

    // The reward kind of the latest request; kept after the reward, so another finished video pays it again.
    static int AdType;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    // Pays the reward of `AdType`. A reward whose screen is not loaded is skipped; the cash kinds always pay.
    static void RewardedAdWatched(sw::World& world);
};
