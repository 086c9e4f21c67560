/*
 * Runs a free-mode session from the garage's choice to the end of the clock. awake publishes the
 * instance, creates the chosen vehicle and hands it to FreeModeScript; start opens the session and
 * update counts down until the time-up dialog. GameStart and GameComplete together gate the clock,
 * and buying time clears the second so it runs on. Machines reach their panels through the static
 * instance, and a finished video comes back through the reward route to DriveVehicleOnVideo.
 */
#include "freemode/GamePlayScriptFreeMode.h"

#include "ads/AdsMediatorManager.h"
#include "ads/RewardedAdsController.h"
#include "career/GamePlayScript.h"
#include "career/TimeUpScript.h"
#include "freemode/FreeModeScript.h"
#include "machines/MachinePanels.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/ProgressKeys.h"
#include "progress/SoundManager.h"

namespace sitework {

namespace {

// Gathers problems instead of stopping at the first. A list of 12 with element 3 empty yields two:
// one for the size below 14 and one for the element. A list longer than 14 passes the size test,
// but its extra elements are still checked.
void checkTemplates(const std::vector<sw::Ref<sw::GameObject>>& templates, const std::string& name,
                    std::vector<std::string>& problems) {
    if (templates.size() < GamePlayScriptFreeMode::garageVehicles) {
        problems.push_back("\"" + name + "\" has " + std::to_string(templates.size()) + " templates, the " +
                           std::to_string(GamePlayScriptFreeMode::garageVehicles) +
                           " garage vehicles need one each");
    }
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) {
            problems.push_back("\"" + name + "\" element " + std::to_string(i) + " has no vehicle template");
        }
    }
}

} // namespace

bool GamePlayScriptFreeMode::GameStart = false;
bool GamePlayScriptFreeMode::GameComplete = false;
sw::Ref<GamePlayScriptFreeMode> GamePlayScriptFreeMode::instance;

void GamePlayScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    // Links the DriveVehicle ad type, which ShowRewardedAd sets, to the method that hands over the
    // vehicle.
    Data_Orn::route(Data_Orn::DriveVehicle,
                    Data_Orn::payOnScreen<&GamePlayScriptFreeMode::DriveVehicleOnVideo>);

    registry.add<GamePlayScriptFreeMode>("GamePlayScriptFreeMode")
        .staticVar("GameStart", &GameStart)
        .staticVar("GameComplete", &GameComplete)
        .staticVar("instance", &instance)
        .field("PauseDialouge", &GamePlayScriptFreeMode::PauseDialouge)
        .field("TruckControls", &GamePlayScriptFreeMode::TruckControls)
        .field("CraneControls", &GamePlayScriptFreeMode::CraneControls)
        .field("LifterControls", &GamePlayScriptFreeMode::LifterControls)
        .field("DiggerControls", &GamePlayScriptFreeMode::DiggerControls)
        .field("Loading", &GamePlayScriptFreeMode::Loading)
        .field("NoCashimage", &GamePlayScriptFreeMode::NoCashimage)
        .field("currentTime", &GamePlayScriptFreeMode::currentTime)
        .field("TimeText", &GamePlayScriptFreeMode::TimeText)
        .field("TimeUpDialouge", &GamePlayScriptFreeMode::TimeUpDialouge)
        .field("FreeVehicles", &GamePlayScriptFreeMode::FreeVehicles)
        .field("ProVehicles", &GamePlayScriptFreeMode::ProVehicles)
        .op("ShowRewardedAd", &GamePlayScriptFreeMode::ShowRewardedAd)
        .op("DriveVehicleOnVideo", &GamePlayScriptFreeMode::DriveVehicleOnVideo)
        .op("Add10Minutes", &GamePlayScriptFreeMode::Add10Minutes)
        .op("pausebuttonclicked", &GamePlayScriptFreeMode::pausebuttonclicked)
        .op("ResumeGame", &GamePlayScriptFreeMode::ResumeGame)
        .op("RestartClicked", &GamePlayScriptFreeMode::RestartClicked)
        .op("HomeClicked", &GamePlayScriptFreeMode::HomeClicked)
        .op("HideAllControls", &GamePlayScriptFreeMode::HideAllControls)
        .op("ShowNoCash", &GamePlayScriptFreeMode::ShowNoCash)
        // The garage writes only its own vehicle numbers: every one of them needs a template.
        .validate([](const GamePlayScriptFreeMode& controller) {
            std::vector<std::string> problems;
            checkTemplates(controller.FreeVehicles, "FreeVehicles", problems);
            checkTemplates(controller.ProVehicles, "ProVehicles", problems);
            return problems;
        });
}

// --- lifecycle -----------------------------------------------------------------------------------

void GamePlayScriptFreeMode::awake() {
    // Set before the vehicle is created, because a machine's start shows its panel through this
    // instance.
    instance = this;
    world().time().setScale(1.0f);
    // Overrides a value set in the designer, so a session begins with 240 seconds, four minutes.
    currentTime = clockSeconds;
    sw::GameObject* chosen = createChosenVehicle();
    FreeModeScript* switcher = world().findObjectOfType<FreeModeScript>();
    // With no chosen vehicle the switcher is left alone, and the session begins without a driven
    // vehicle.
    if (chosen && switcher) {
        switcher->driveFromStart(*chosen);
    }
}

void GamePlayScriptFreeMode::onEnable() {
    AdsMediatorManager* ads = AdsMediatorManager::instance.get();
    // Whoever has removed ads gets no banner; hiding it in onDisable needs no such test.
    if (ads && ads->checkIfAdsNotRemoved()) {
        ads->showBanner();
    }
}

void GamePlayScriptFreeMode::onDisable() {
    if (AdsMediatorManager* ads = AdsMediatorManager::instance.get()) {
        ads->hideBanner();
    }
}

void GamePlayScriptFreeMode::start() {
    world().audio().listenerVolume = ProgressKeys::storedVolume(world().settings());
    // The flags are static and keep their values from an earlier session, so both are set again
    // here. A GameComplete left true would hold the new clock.
    GameStart = true;
    GameComplete = false;
}

void GamePlayScriptFreeMode::update() {
    if (!GameStart || GameComplete) {
        return;
    }
    // The frame that uses up the time still returns from this branch, and the dialog follows one
    // update later. With 0.01 s left and a frame of 0.016 s, currentTime becomes -0.006, and the
    // next update ends the session.
    if (currentTime > 0.0f) {
        currentTime -= world().time().deltaTime();
        if (TimeText) {
            TimeText->setText(ToMinuteSeconds(currentTime));
        }
        return;
    }
    MachinePanels::setShown(TimeUpDialouge, true);
    // Stops the updates that follow from opening the dialog again; Add10Minutes sets it back.
    GameComplete = true;
}

// --- the chosen vehicle --------------------------------------------------------------------------

sw::GameObject* GamePlayScriptFreeMode::createChosenVehicle() {
    const sw::SettingsStore& settings = world().settings();
    // The free flag is asked first and wins if both are 1. If neither is 1, nothing is created and
    // awake gets null, which is not an error.
    if (settings.getInt(ProgressKeys::FreeVehicle) == 1) {
        return createFrom(FreeVehicles, ProgressKeys::SelectedVehicle, "FreeVehicles", " Free");
    }
    if (settings.getInt(ProgressKeys::PremiumVehicle) == 1) {
        return createFrom(ProVehicles, ProgressKeys::ProVehicle, "ProVehicles", " PRO");
    }
    return nullptr;
}

// A stored number outside the templates creates nothing: an edited store must not pick past the list.
sw::GameObject* GamePlayScriptFreeMode::createFrom(const std::vector<sw::Ref<sw::GameObject>>& templates,
                                                   const char* indexKey, const char* listName,
                                                   const std::string& name) {
    const int index = world().settings().getInt(indexKey);
    // With 14 templates, 0 to 13 pass, while -1 and 14 are refused. The test comes before the cast
    // to size_t, which would turn -1 into a huge index. An empty element within the range ends in
    // the same error as a bad number.
    const bool inRange = index >= 0 && index < static_cast<int>(templates.size());
    const sw::GameObject* original = inRange ? templates[static_cast<std::size_t>(index)].get() : nullptr;
    if (!original) {
        world().log().error("GamePlayScriptFreeMode: \"" + std::string(indexKey) + "\" is " +
                            std::to_string(index) + ", but \"" + listName + "\" has no vehicle there");
        return nullptr;
    }
    sw::GameObject& copy = world().instantiate(*original);
    copy.setName(name);
    return &copy;
}

// --- buttons and rewards -------------------------------------------------------------------------

// Free mode asks the second service directly, not through the rewarded-video entry point.
void GamePlayScriptFreeMode::ShowRewardedAd() {
    sw::PlacementAdService& placements = world().services().placements();
    if (!placements.isReady(videoPlacement)) {
        return;
    }
    // The result may arrive after this controller is gone, so the callback holds a Ref and tests
    // it where a captured this could dangle.
    sw::Ref<GamePlayScriptFreeMode> self(this);
    placements.show(videoPlacement, [self](sw::PlacementAdService::ShowResult result) {
        if (self) {
            self->HandleShowResult(result);
        }
    });
    Data_Orn::AdType = Data_Orn::DriveVehicle;
}

void GamePlayScriptFreeMode::HandleShowResult(sw::PlacementAdService::ShowResult result) {
    // The outcome is judged by the handler shared with the rewarded-ads code; this class adds no
    // rule of its own.
    RewardedAdsController::secondServiceResult(world(), result);
}

void GamePlayScriptFreeMode::DriveVehicleOnVideo() {
    if (FreeModeScript* switcher = world().findObjectOfType<FreeModeScript>()) {
        switcher->SelectVehicleOnVideo();
    }
}

// Like the career's extension: the time is paid for, the dialog closes and a stopped clock runs again.
void GamePlayScriptFreeMode::Add10Minutes() {
    sw::SettingsStore& settings = world().settings();
    const int cash = settings.getInt(ProgressKeys::Cash);
    // Cash equal to the price is enough. With less, the notice appears and the dialog, the clock
    // and the cash stay as they are.
    if (cash < TimeUpScript::price) {
        ShowNoCash();
        return;
    }
    settings.setInt(ProgressKeys::Cash, cash - TimeUpScript::price);
    // Added to what is left, which after a run-out clock is 0 or slightly below, so the overshoot
    // of the last frame is taken off the bought time.
    currentTime += TimeUpScript::extraSeconds;
    MachinePanels::setShown(TimeUpDialouge, false);
    // Without this, update would keep returning early and the added seconds would never run down.
    GameComplete = false;
}

void GamePlayScriptFreeMode::pausebuttonclicked() {
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlaySfx(sound->pausedClip);
    }
    MachinePanels::setShown(PauseDialouge, true);
    // Stays at 0 until resume, restart or home sets it back to 1, so a new way out of the pause
    // must restore it too.
    world().time().setScale(0.0f);
}

void GamePlayScriptFreeMode::ResumeGame() {
    world().time().setScale(1.0f);
}

void GamePlayScriptFreeMode::RestartClicked() {
    // Restored before the routine starts, so that its wait does not begin under the pause's scale
    // of 0.
    world().time().setScale(1.0f);
    startRoutine(LoadNextScene("FreeMode"));
}

void GamePlayScriptFreeMode::HomeClicked() {
    world().time().setScale(1.0f);
    startRoutine(LoadNextScene("MainMenu"));
}

// The caller names a panel by member pointer, so a machine needs no reference to the controller.
// With no instance the call does nothing, which lets the machine run without one.
void GamePlayScriptFreeMode::ShowControls(ControlsPanel panel) {
    GamePlayScriptFreeMode* controller = instance.get();
    if (controller) {
        MachinePanels::setShown(controller->*panel, true);
    }
}

// Clears the four machine panels so that FreeModeScript can then show the one belonging to the
// vehicle just taken.
void GamePlayScriptFreeMode::HideAllControls() {
    MachinePanels::setShown(TruckControls, false);
    MachinePanels::setShown(CraneControls, false);
    MachinePanels::setShown(LifterControls, false);
    MachinePanels::setShown(DiggerControls, false);
}

void GamePlayScriptFreeMode::ShowNoCash() {
    startRoutine(NocashRoutine());
}

std::string GamePlayScriptFreeMode::ToMinuteSeconds(float time) {
    return GamePlayScript::ToMinuteSeconds(time);
}

// The name is taken by value because the routine outlives the call: after the wait, a reference to
// the caller's temporary string would dangle. The loading panel covers the four seconds before the
// scene is asked for.
sw::Routine GamePlayScriptFreeMode::LoadNextScene(std::string levelName) {
    MachinePanels::setShown(Loading, true);
    co_await sw::waitSeconds(sceneChangeDelay);
    world().scenes().loadScene(levelName);
}

sw::Routine GamePlayScriptFreeMode::NocashRoutine() {
    MachinePanels::setShown(NoCashimage, true);
    co_await sw::waitSeconds(noCashSeconds);
    MachinePanels::setShown(NoCashimage, false);
}

} // namespace sitework
