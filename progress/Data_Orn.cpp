#include "progress/Data_Orn.h"

#include "career/GamePlayScript.h"
#include "freemode/GamePlayScriptFreeMode.h"
#include "menus/MainMenuScript.h"
#include "menus/StoreScript.h"
#include "menus/VehicleSelectionScript.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

#include <string>

int Data_Orn::AdType = 0;

namespace {

template <int amount>
void addCash(sw::World& world) {
    ProgressKeys::addToCount(world.settings(), ProgressKeys::Cash, amount);
}

template <class Operation>
struct ScreenOf;
template <class Screen>
struct ScreenOf<void (Screen::*)()> {
    using type = Screen;
};

// Calls the reward operation on its screen's single instance, if that screen is loaded.
template <auto reward>
void payOnScreen(sw::World& world) {
    using Screen = typename ScreenOf<decltype(reward)>::type;
    Screen* screen = Screen::instance.get();
    if (!screen) {
        world.log().warning("Reward of kind " + std::to_string(Data_Orn::AdType) +
                            " not paid: its screen is not loaded");
        return;
    }
    world.guard(*screen, "RewardedAdWatched", [screen] { (screen->*reward)(); });
}

// Cash paid anywhere; the garage's cash text follows when the garage is loaded.
void addCashShownInGarage(sw::World& world) {
    addCash<1000>(world);
    if (VehicleSelectionScript* garage = VehicleSelectionScript::instance.get()) {
        garage->UpdateCashText();
    }
}

struct Reward {
    int kind;
    void (*pay)(sw::World&);
};

// One line per reward kind; a kind not listed pays nothing.
constexpr Reward rewards[] = {
    {Data_Orn::MenuCash, payOnScreen<&MainMenuScript::AddCashOnRewardedVideo>},
    {Data_Orn::MoreTime, payOnScreen<&GamePlayScript::Add10MintsOnVideo>},
    {Data_Orn::DriveVehicle, payOnScreen<&GamePlayScriptFreeMode::DriveVehicleOnVideo>},
    {Data_Orn::GarageCash, payOnScreen<&VehicleSelectionScript::AddCashOnRewardedVideo>},
    {Data_Orn::VideoLadder, payOnScreen<&StoreScript::WatchStatus>},
    {Data_Orn::Cash500, addCash<500>},
    {Data_Orn::Cash1000, addCashShownInGarage},
    {Data_Orn::MenuCash1500, payOnScreen<&MainMenuScript::Add1000CashOnRewardedVideo>},
    {Data_Orn::PremiumSandThrower, payOnScreen<&GamePlayScript::UnlockVehicleOnRewardedVideo>},
    {Data_Orn::DoubleReward, payOnScreen<&GamePlayScript::DoubleCashReward>},
    {Data_Orn::SkipLevel, payOnScreen<&GamePlayScript::SkipLevelOnVideo>},
};

} // namespace

void Data_Orn::registerType(sw::TypeRegistry& registry) {
    registry.add<Data_Orn>("Data_Orn").staticVar("AdType", &Data_Orn::AdType);
}

void Data_Orn::start() {
    world().dontDestroyOnLoad(gameObject());
}

void Data_Orn::RewardedAdWatched(sw::World& world) {
    for (const Reward& reward : rewards) {
        if (reward.kind == AdType) {
            reward.pay(world);
            return;
        }
    }
}
