#pragma once

#include "menus/RewardClaims.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The main menu: cash, first-run defaults, the privacy notice, the rate prompt, store links, video cash,
// quitting, daily rewards and the way into the career.
class MainMenuScript : public sw::Component {
public:
    static sw::Ref<MainMenuScript> instance;

    sw::Ref<sw::GameObject> ExitDialouge;
    sw::Ref<sw::GameObject> RateDialouge;
    sw::Ref<sw::GameObject> loading;
    sw::Ref<sw::GameObject> privacyDial;
    sw::Ref<sw::Text> cashText;
    int cash = 0;
    // Pages the menu opens; settings of the published game.
    std::string privacyPolicyUrl;
    std::string developerPageUrl;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void PlayClicked();
    void AcceptPrivacy();
    void Decline();
    void privacyLink();
    void LikeClicked();
    void MoreAppsClicked();
    void ShowExitdialouge();
    void ConfirmExit();

    void ShowRewardedVideo();
    // Rewards of kinds 2 and 9.
    void AddCashOnRewardedVideo();
    void Add1000CashOnRewardedVideo();
    void AddCash(int newCash);

    // A claimed day of the daily-reward calendar.
    void onDailyRewardClaim(int day);

    void activeScene();
    void LoadNextScene();

private:
    static constexpr float activeSceneDelay = 0.2f;
    static constexpr float playDelay = 6.0f;

    void addVideoCash(int amount);
    void showRatePrompt();
    void setVehicleOwned(int garageNumber);
    void openPage(const std::string& address, const char* setting);

    RewardClaims dailyClaims_;
};

} // namespace sitework
