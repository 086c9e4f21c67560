/*
 * Runs the main menu: it loads the site scene beneath it, sets first-run defaults, shows the cash
 * and prompts, and pays video and daily rewards. Cash, ownership and unlock flags live in the
 * settings store, which other screens read; the cash field only mirrors the last sum computed
 * here. Loading begins in awake, the claim subscription follows enabling and disabling, and start
 * fills the widgets. Buttons reach the remaining methods through the registered operations.
 */
#include "menus/MainMenuScript.h"

#include "ads/RewardedAdsController.h"
#include "menus/MenuWidgets.h"
#include "menus/MusicSettingsScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/OperatingSystem.h"
#include "platform/services/RewardFacility.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/ProgressKeys.h"
#include "progress/SoundManager.h"

namespace sitework {

sw::Ref<MainMenuScript> MainMenuScript::instance;

namespace {
// Every garage number a full set of vehicles covers, whatever the garage holds.
constexpr int allVehicleKeys = 16;
} // namespace

void MainMenuScript::registerType(sw::TypeRegistry& registry) {
    // Ties each reward kind to the method that pays it. ShowRewardedVideo selects the first of
    // these by storing its kind in AdType.
    Data_Orn::route(Data_Orn::MenuCash, Data_Orn::payOnScreen<&MainMenuScript::AddCashOnRewardedVideo>);
    Data_Orn::route(Data_Orn::MenuCash1500,
                    Data_Orn::payOnScreen<&MainMenuScript::Add1000CashOnRewardedVideo>);

    registry.add<MainMenuScript>("MainMenuScript")
        .field("ExitDialouge", &MainMenuScript::ExitDialouge)
        .field("RateDialouge", &MainMenuScript::RateDialouge)
        .field("loading", &MainMenuScript::loading)
        .field("privacyDial", &MainMenuScript::privacyDial)
        .field("cashText", &MainMenuScript::cashText)
        .field("cash", &MainMenuScript::cash)
        .field("privacyPolicyUrl", &MainMenuScript::privacyPolicyUrl)
        .field("developerPageUrl", &MainMenuScript::developerPageUrl)
        .staticVar("instance", &instance)
        .op("PlayClicked", &MainMenuScript::PlayClicked)
        .op("AcceptPrivacy", &MainMenuScript::AcceptPrivacy)
        .op("Decline", &MainMenuScript::Decline)
        .op("privacyLink", &MainMenuScript::privacyLink)
        .op("LikeClicked", &MainMenuScript::LikeClicked)
        .op("MoreAppsClicked", &MainMenuScript::MoreAppsClicked)
        .op("ShowExitdialouge", &MainMenuScript::ShowExitdialouge)
        .op("ConfirmExit", &MainMenuScript::ConfirmExit)
        .op("ShowRewardedVideo", &MainMenuScript::ShowRewardedVideo)
        .op("AddCashOnRewardedVideo", &MainMenuScript::AddCashOnRewardedVideo)
        .op("Add1000CashOnRewardedVideo", &MainMenuScript::Add1000CashOnRewardedVideo)
        .op("AddCash", &MainMenuScript::AddCash)
        .op("onDailyRewardClaim", &MainMenuScript::onDailyRewardClaim)
        .op("activeScene", &MainMenuScript::activeScene)
        .op("LoadNextScene", &MainMenuScript::LoadNextScene);
}

// The shared site lies under the menu; it becomes the active scene a moment later.
void MainMenuScript::awake() {
    world().scenes().loadScene("GameEnv", sw::LoadMode::Additive);
    // activeScene looks the scene up by name, so it is run after a delay instead of right behind
    // the load request.
    invoke("activeScene", activeSceneDelay);
}

void MainMenuScript::onEnable() {
    dailyClaims_.listen(world().services().dailyRewards(), *this, &MainMenuScript::onDailyRewardClaim);
}

void MainMenuScript::onDisable() {
    // Ends the subscription made in onEnable, so claims are heard only while the menu is enabled.
    dailyClaims_.stop(world().services().dailyRewards());
}

void MainMenuScript::start() {
    instance = this;
    if (SoundManager* sound = SoundManager::Instance(world());
        sound && sound->MainMenuSound && !sound->MainMenuSound->isPlaying()) {
        sound->MainMenuSound->play();
    }
    MusicSettingsScript::applyStoredMusic(world());
    sw::SettingsStore& settings = world().settings();
    // The flag makes this happen once; without it, each visit would put the player's own sound
    // level back to full.
    if (settings.getInt(ProgressKeys::g) == 0) {
        settings.setInt(ProgressKeys::g, 1);
        settings.setFloat(ProgressKeys::sound, 1.0f);
    }
    menu::setText(cashText, std::to_string(settings.getInt(ProgressKeys::Cash)));
    showRatePrompt();
    // The notice returns on each visit until AcceptPrivacy has stored its answer.
    menu::setActive(privacyDial, settings.getInt(ProgressKeys::Privacy) == 0);
}

// Offered on every second entry of the menu, starting hidden, until the player has rated.
void MainMenuScript::showRatePrompt() {
    sw::SettingsStore& settings = world().settings();
    const bool rated = settings.getInt(ProgressKeys::AlreadyRated) != 0;
    const int entries = settings.getInt(ProgressKeys::RateCont);
    // The count is tested before it is raised: a stored 0 hides the prompt, 1 shows it, 2 hides it
    // again.
    menu::setActive(RateDialouge, !rated && entries % 2 != 0);
    // Counted even when the prompt stays hidden; otherwise the number would never become odd.
    settings.setInt(ProgressKeys::RateCont, entries + 1);
}

void MainMenuScript::PlayClicked() {
    menu::setActive(loading, true);
    invoke("LoadNextScene", playDelay);
}

void MainMenuScript::LoadNextScene() {
    world().scenes().loadScene("LevelSelection");
}

void MainMenuScript::AcceptPrivacy() {
    world().settings().setInt(ProgressKeys::Privacy, 1);
    menu::setActive(privacyDial, false);
}

// The notice comes back at the next launch.
void MainMenuScript::Decline() {
    world().services().os().quit();
}

void MainMenuScript::privacyLink() {
    openPage(privacyPolicyUrl, "privacyPolicyUrl");
}

void MainMenuScript::LikeClicked() {
    sw::OperatingSystem& os = world().services().os();
    os.openUrl("market://details?id=" + os.applicationIdentifier());
}

void MainMenuScript::MoreAppsClicked() {
    openPage(developerPageUrl, "developerPageUrl");
}

// An empty address is logged under the name of its setting, which tells the designer which field
// to fill in, and nothing is opened.
void MainMenuScript::openPage(const std::string& address, const char* setting) {
    if (address.empty()) {
        world().log().error(std::string("MainMenuScript: no page address in ") + setting);
        return;
    }
    world().services().os().openUrl(address);
}

void MainMenuScript::ShowExitdialouge() {
    menu::setActive(ExitDialouge, true);
}

void MainMenuScript::ConfirmExit() {
    world().services().os().quit();
}

// The kind is stored after asking: the video ends frames later, so it is in place before any reward.
void MainMenuScript::ShowRewardedVideo() {
    if (RewardedAdsController* ads = RewardedAdsController::Instance.get()) {
        ads->ShowRewardedAd();
    }
    Data_Orn::AdType = Data_Orn::MenuCash;
}

void MainMenuScript::addVideoCash(int amount) {
    // Starts from the stored sum, not the cash field, which may be out of date. A stored 2000 and
    // a reward of 500 give 2500 in the field, the label and the store.
    cash = world().settings().getInt(ProgressKeys::Cash) + amount;
    menu::setText(cashText, std::to_string(cash));
    world().settings().setInt(ProgressKeys::Cash, cash);
}

void MainMenuScript::AddCashOnRewardedVideo() {
    addVideoCash(500);
}

void MainMenuScript::Add1000CashOnRewardedVideo() {
    // The amount paid is 1500, in step with the MenuCash1500 kind routed here.
    addVideoCash(1500);
}

void MainMenuScript::AddCash(int newCash) {
    sw::SettingsStore& settings = world().settings();
    cash = settings.getInt(ProgressKeys::Cash) + newCash;
    settings.setInt(ProgressKeys::Cash, cash);
    // The label is read back from the store, so it shows the sum that was kept.
    menu::setText(cashText, std::to_string(settings.getInt(ProgressKeys::Cash)));
}

// Only the ownership key for this garage number is written; no vehicle object is touched.
void MainMenuScript::setVehicleOwned(int garageNumber) {
    world().settings().setInt(ProgressKeys::VehicleStatus(garageNumber), 1);
}

// The facility decides which day may be claimed; the game only pays the day's grant.
void MainMenuScript::onDailyRewardClaim(int day) {
    // Days 1 to 7 each have a grant; any other number pays nothing.
    switch (day) {
    case 1:
        AddCash(1000);
        return;
    case 2:
        setVehicleOwned(1);
        return;
    case 3:
        AddCash(5000);
        return;
    case 4:
        AddCash(8000);
        return;
    case 5:
        AddCash(10000);
        return;
    case 6:
        setVehicleOwned(7);
        setVehicleOwned(13);
        return;
    case 7:
        // Writes the keys for garage numbers 0 to 15; those already owned are simply set to 1
        // again.
        for (int n = 0; n < allVehicleKeys; ++n) {
            setVehicleOwned(n);
        }
        // Only the flag is set here. The level list sees it when it next starts and opens the
        // missions itself.
        world().settings().setInt(ProgressKeys::AllLevels, 1);
        AddCash(20000);
        world().settings().setInt(ProgressKeys::RemoveAds, 1);
        return;
    default:
        return;
    }
}

void MainMenuScript::activeScene() {
    sw::Scene* env = world().scenes().sceneByName("GameEnv");
    // If the scene cannot be found, the active scene stays as it was.
    if (!env) {
        world().log().error("MainMenuScript: the site scene \"GameEnv\" is not loaded");
        return;
    }
    world().scenes().setActiveScene(*env);
}

} // namespace sitework
