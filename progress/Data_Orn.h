#pragma once

#include "platform/Component.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <string>

namespace sitework {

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

    using Payment = void (*)(sw::World&);

    // The reward kind of the latest request; kept after the reward, so another finished video pays it again.
    static int AdType;

    static void registerType(sw::TypeRegistry& registry);

    // How a reward kind pays. The screens' own subsystems register theirs, so the router needs none of them.
    static void route(int kind, Payment pay);
    // A payment that calls `reward` on its screen's single instance when that screen is loaded.
    template <auto reward>
    static void payOnScreen(sw::World& world);

    void start() override;

    // Pays the reward of `AdType`. A reward whose screen is not loaded is skipped; the cash kinds always pay.
    static void RewardedAdWatched(sw::World& world);

private:
    static void unpaid(sw::World& world);
};

namespace rewards_detail {
template <class Operation>
struct ScreenOf;
template <class Screen>
struct ScreenOf<void (Screen::*)()> {
    using type = Screen;
};
} // namespace rewards_detail

template <auto reward>
void Data_Orn::payOnScreen(sw::World& world) {
    using Screen = typename rewards_detail::ScreenOf<decltype(reward)>::type;
    Screen* screen = Screen::instance.get();
    if (!screen) {
        unpaid(world);
        return;
    }
    world.guard(*screen, "RewardedAdWatched", [screen] { (screen->*reward)(); });
}

} // namespace sitework
