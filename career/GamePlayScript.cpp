/*
 * Runs one mission from loading to its result dialogs. start() reads the mission number and its
 * time limit and freezes time; GameStartFun() releases it, and update() then runs the clock. A
 * filled counter or bar leads to ShowGameComplete(), a spent clock to FailMission() and
 * ShowGameOver(); both settle the outcome at once and reach their dialogs through delayed calls by
 * operation name. The run's flags and clock are static, so start() has to reset them for each
 * mission.
 */
#include "career/GamePlayScript.h"

#include "ads/AdsMediatorManager.h"
#include "ads/RewardedAdsController.h"
#include "career/pointScript.h"
#include "career/TimeUpScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Analytics.h"
#include "platform/services/CameraShake.h"
#include "platform/services/OperatingSystem.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/PrefsManger.h"
#include "progress/ProgressKeys.h"
#include "progress/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace sitework {

namespace {

// An unset reference is skipped here and in setText(), so a screen that lacks a panel or label
// still plays through the same code.
void setActive(const sw::Ref<sw::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

void setText(const sw::Ref<sw::Text>& text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

} // namespace

// --- statics -------------------------------------------------------------------------------------

sw::Ref<GamePlayScript> GamePlayScript::instance;
bool GamePlayScript::GameStart = false;
// True after a loss as well as a win: ShowGameOver() sets it too, because update() reads it as
// "the mission has ended".
bool GamePlayScript::GameComplete = false;
bool GamePlayScript::isgameover = false;
// Seconds left, counting down. What remains at a win becomes part of the reward.
float GamePlayScript::currentTime = 0.0f;
GamePlayScript::ProWatchVideo GamePlayScript::OnProWatchVideoVehicle;

// The owner serves only as a key for unsubscribe() and is never dereferenced. An owner that
// subscribes twice is called twice.
void GamePlayScript::ProWatchVideo::subscribe(const void* owner, std::function<void()> handler) {
    handlers_.push_back({owner, std::move(handler)});
}

// Removes every handler of this owner; an owner that has none changes nothing.
void GamePlayScript::ProWatchVideo::unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner == owner; });
}

void GamePlayScript::ProWatchVideo::raise() const {
    // A handler may unsubscribe while the notification runs.
    const std::vector<Handler> handlers = handlers_;
    // The loop runs over the copy, so a handler removed during the pass is still called in it, and
    // one added meanwhile waits for the next raise().
    for (const Handler& handler : handlers) {
        handler.call();
    }
}

// --- registration --------------------------------------------------------------------------------

void GamePlayScript::registerType(sw::TypeRegistry& registry) {
    // Ties each kind of rewarded video to the method that pays for it. ShowRewardedAd() names its
    // kind, MoreTime, in Data_Orn::AdType before it asks for the video.
    Data_Orn::route(Data_Orn::MoreTime, Data_Orn::payOnScreen<&GamePlayScript::Add10MintsOnVideo>);
    Data_Orn::route(Data_Orn::PremiumSandThrower,
                    Data_Orn::payOnScreen<&GamePlayScript::UnlockVehicleOnRewardedVideo>);
    Data_Orn::route(Data_Orn::DoubleReward, Data_Orn::payOnScreen<&GamePlayScript::DoubleCashReward>);
    Data_Orn::route(Data_Orn::SkipLevel, Data_Orn::payOnScreen<&GamePlayScript::SkipLevelOnVideo>);

    auto type = registry.add<GamePlayScript>("GamePlayScript");

    // Statics and fields, in the designer's order.
    type.staticVar("instance", &instance)
        .staticVar("GameStart", &GameStart)
        .staticVar("GameComplete", &GameComplete)
        .staticVar("isgameover", &isgameover)
        .staticVar("currentTime", &currentTime)
        .resetOnRestart(&OnProWatchVideoVehicle);
    type.field("LevelTime", &GamePlayScript::LevelTime)
        .field("doubleCoins", &GamePlayScript::doubleCoins)
        .field("TotalCoinsText", &GamePlayScript::TotalCoinsText)
        .field("CompleteTimeText", &GamePlayScript::CompleteTimeText)
        .field("TimeText", &GamePlayScript::TimeText)
        .field("levelText", &GamePlayScript::levelText)
        .field("CashText", &GamePlayScript::CashText)
        .field("objText", &GamePlayScript::objText)
        .field("TotalCashText", &GamePlayScript::TotalCashText)
        .field("GameFinishPanel", &GamePlayScript::GameFinishPanel)
        .field("PauseDialouge", &GamePlayScript::PauseDialouge)
        .field("RateDialouge", &GamePlayScript::RateDialouge)
        .field("CompleteDialog", &GamePlayScript::CompleteDialog)
        .field("FailDialog", &GamePlayScript::FailDialog)
        .field("Controls", &GamePlayScript::Controls)
        .field("completeImg", &GamePlayScript::completeImg)
        .field("failedImg", &GamePlayScript::failedImg)
        .field("TruckControls", &GamePlayScript::TruckControls)
        .field("CraneControls", &GamePlayScript::CraneControls)
        .field("LifterControls", &GamePlayScript::LifterControls)
        .field("DiggerControls", &GamePlayScript::DiggerControls)
        .field("PendulamCrane", &GamePlayScript::PendulamCrane)
        .field("HammerBtn", &GamePlayScript::HammerBtn)
        .field("CutterBtn", &GamePlayScript::CutterBtn)
        .field("DrillBtn", &GamePlayScript::DrillBtn)
        .field("HukSlider", &GamePlayScript::HukSlider)
        .field("DrillGlow", &GamePlayScript::DrillGlow)
        .field("CutterGlow", &GamePlayScript::CutterGlow)
        .field("sandCount", &GamePlayScript::sandCount)
        .field("StoneFillerBg", &GamePlayScript::StoneFillerBg)
        .field("filler", &GamePlayScript::filler)
        .field("Stonefiller", &GamePlayScript::Stonefiller)
        .field("Loading", &GamePlayScript::Loading)
        .field("currentLevel", &GamePlayScript::currentLevel)
        .field("TimeUpDialouge", &GamePlayScript::TimeUpDialouge)
        .field("NoCashimage", &GamePlayScript::NoCashimage)
        .field("timeUpbar", &GamePlayScript::timeUpbar)
        .field("lessTime", &GamePlayScript::lessTime)
        .field("WatchVideoPanel", &GamePlayScript::WatchVideoPanel)
        .field("CarControls", &GamePlayScript::CarControls)
        .field("PlayerControls", &GamePlayScript::PlayerControls)
        .field("TreeCount", &GamePlayScript::TreeCount)
        .field("CamShake", &GamePlayScript::CamShake)
        .field("CountObjectPanel", &GamePlayScript::CountObjectPanel)
        .field("objectsCounter", &GamePlayScript::objectsCounter)
        .field("TotalobjectsCounterText", &GamePlayScript::TotalobjectsCounterText)
        .field("SteelBarCount", &GamePlayScript::SteelBarCount)
        .field("SteelBarConnect", &GamePlayScript::SteelBarConnect)
        .field("HealthbarObj", &GamePlayScript::HealthbarObj)
        .field("healthbar", &GamePlayScript::healthbar)
        .field("totalCoins", &GamePlayScript::totalCoins)
        .field("count", &GamePlayScript::count)
        .field("currentDisplayScore", &GamePlayScript::currentDisplayScore)
        .field("currentDisplayTime", &GamePlayScript::currentDisplayTime)
        .field("currentTotal", &GamePlayScript::currentTotal)
        .field("FailReasonText", &GamePlayScript::FailReasonText)
        .field("TimeUpReason", &GamePlayScript::TimeUpReason)
        .field("FinishLineReason", &GamePlayScript::FinishLineReason)
        .field("WaterReason", &GamePlayScript::WaterReason);

    // Mission operations.
    type.op("ShowGameComplete", &GamePlayScript::ShowGameComplete)
        .op("ShowGameOver", &GamePlayScript::ShowGameOver)
        .op("CheckTrainBar", &GamePlayScript::CheckTrainBar)
        .op("CheckSteelBarCountRoof", &GamePlayScript::CheckSteelBarCountRoof)
        .op("CheckSteelBarCount", &GamePlayScript::CheckSteelBarCount)
        .op("CheckTreeCount", &GamePlayScript::CheckTreeCount)
        .op("HealtBarFun", &GamePlayScript::HealtBarFun)
        .op("PlantsFun", &GamePlayScript::PlantsFun)
        .op("SandFun", &GamePlayScript::SandFun)
        .op("FillFillerBar", &GamePlayScript::FillFillerBar)
        .op("ShowText", &GamePlayScript::ShowText)
        .op("DoShake", &GamePlayScript::DoShake)
        .op("HideAllControls", &GamePlayScript::HideAllControls)
        .op("ActiveCarControls", &GamePlayScript::ActiveCarControls)
        .op("HideCarControls", &GamePlayScript::HideCarControls)
        .op("ActivePlayerControls", &GamePlayScript::ActivePlayerControls)
        .op("HidePlayerControls", &GamePlayScript::HidePlayerControls)
        .op("CutterFun", &GamePlayScript::CutterFun)
        .op("DrillFun", &GamePlayScript::DrillFun)
        .op("HideVehicleSounds", &GamePlayScript::HideVehicleSounds)
        .op("GameStartFun", &GamePlayScript::GameStartFun)
        .op("OK_Click", &GamePlayScript::OK_Click)
        .op("activeScene", &GamePlayScript::activeScene);

    // A mission without its time limit would start with no clock.
    type.validate([](const GamePlayScript& script) {
        std::vector<std::string> problems;
        // Only a short list is reported; extra entries pass. timeLimit() handles the same shortage
        // while a mission runs, by falling back to the first entry.
        if (script.LevelTime.size() < static_cast<std::size_t>(ProgressKeys::lastLevel)) {
            problems.push_back("\"LevelTime\" has " + std::to_string(script.LevelTime.size()) +
                               " time limits, the " + std::to_string(ProgressKeys::lastLevel) +
                               " missions need one each");
        }
        return problems;
    });

    // Results, continuation, pause and time extension.
    type.op("ShowAdGameComplete", &GamePlayScript::ShowAdGameComplete)
        .op("ShowAdGameOver", &GamePlayScript::ShowAdGameOver)
        .op("GameCompleteFun", &GamePlayScript::GameCompleteFun)
        .op("GameOverFun", &GamePlayScript::GameOverFun)
        .op("DoubleCashReward", &GamePlayScript::DoubleCashReward)
        .op("SkipLevelOnVideo", &GamePlayScript::SkipLevelOnVideo)
        .op("UnlockVehicleOnRewardedVideo", &GamePlayScript::UnlockVehicleOnRewardedVideo)
        .op("NextClicked", &GamePlayScript::NextClicked)
        .op("RestartClicked", &GamePlayScript::RestartClicked)
        .op("HomeClicked", &GamePlayScript::HomeClicked)
        .op("LikeClicked", &GamePlayScript::LikeClicked)
        .op("LaterClicked", &GamePlayScript::LaterClicked)
        .op("pausebuttonclicked", &GamePlayScript::pausebuttonclicked)
        .op("ResumeGame", &GamePlayScript::ResumeGame)
        .op("Add10Minutes", &GamePlayScript::Add10Minutes)
        .op("ShowRewardedAd", &GamePlayScript::ShowRewardedAd)
        .op("Add10MintsOnVideo", &GamePlayScript::Add10MintsOnVideo)
        .op("ShowTimeUpDialouge", &GamePlayScript::ShowTimeUpDialouge)
        .op("ShowTimeUpGameOver", &GamePlayScript::ShowTimeUpGameOver)
        .op("FillerFun", &GamePlayScript::FillerFun);
}

// --- lifecycle -----------------------------------------------------------------------------------

void GamePlayScript::awake() {
    instance = this;
    // A pause, or a mission left before its first tap, leaves the time scale at 0, so it is put
    // back to normal before this mission sets its own.
    world().time().setScale(1.0f);
}

void GamePlayScript::start() {
    // Started only when silent, so music that is already playing is not cut back to its beginning.
    if (SoundManager* sound = SoundManager::Instance(world());
        sound && sound->MainMenuSound && !sound->MainMenuSound->isPlaying()) {
        sound->MainMenuSound->play();
    }
    sw::SettingsStore& settings = world().settings();
    world().audio().listenerVolume = settings.getFloat(ProgressKeys::sound);

    // Static flags keep their values after a mission: a GameComplete left at true would stop
    // update() from ever running the new clock.
    GameStart = false;
    GameComplete = false;
    sandCount = 0;

    // The stored number counts from 1 and is used for the label; the subtraction below turns it
    // into an index. A stored 3 shows "Level3", becomes currentLevel 2 and reads LevelTime[2].
    currentLevel =
        ProgressKeys::checkedLevel(settings.getInt(ProgressKeys::C_Level), world().log(), "GamePlayScript");
    setText(levelText, "Level" + std::to_string(currentLevel));
    currentLevel -= 1;
    currentTime = timeLimit(currentLevel);
    // Kept apart from the running clock and raised with every extension, so that logResult() can
    // tell how much time was used.
    timeGiven_ = currentTime;

    // Holds the mission still until GameStartFun() sets the scale back to 1.
    world().time().setScale(0.0f);
    // The opening balance, from which logResult() works out the coins earned on the way.
    startCash_ = settings.getInt(ProgressKeys::Cash);
    cashSpent_ = 0;
    setText(TotalCashText, std::to_string(startCash_));
    isgameover = false;
    // A finish line crossed in an earlier mission must not disarm this one's.
    pointScript::over = false;

    // Additive, so the scene holding this script stays loaded. activeScene() makes the new scene
    // the active one half a second later.
    world().scenes().loadScene("GameEnv", sw::LoadMode::Additive);
    invoke("activeScene", 0.5f);
    world().services().analytics().progression(sw::Analytics::Progression::Start, "CarrerMode");
}

void GamePlayScript::update() {
    // The test key wins even after the mission has ended or while paused.
    if (world().input().keyDown("Y")) {
        ShowGameComplete();
    }
    if (!GameStart || GameComplete) {
        return;
    }
    // Tested before the clock moves, so the failure comes one frame after time runs out. With 0.01
    // s left and a frame of 0.02 s the clock falls to -0.01, is shown as "0 : 00", and the next
    // frame fails the mission.
    if (currentTime <= 0.0f) {
        FailMission(FailCause::TimeUp);
        GameComplete = true;
        return;
    }
    currentTime -= world().time().deltaTime();
    setText(TimeText, ToMinuteSeconds(currentTime));
    // The flag makes the warning open once, not on every frame below the limit. Both time
    // extensions clear it.
    if (currentTime <= lowTime && !lessTime) {
        lessTime = true;
        setActive(TimeUpDialouge, true);
    }
}

// --- mission end ---------------------------------------------------------------------------------

void GamePlayScript::ShowGameComplete() {
    // The win is paid and recorded here, at once; the dialog that follows only displays it.
    // Leaving before the dialog opens therefore costs the player nothing.
    HideVehicleSounds();
    setActive(Controls, false);
    stopMissionSounds();
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlaySfx(sound->completeClip);
    }
    setActive(completeImg, true);
    GameComplete = true;
    // The string is the operation name given in registerType(), so a rename has to change both
    // places.
    invoke("ShowAdGameComplete", 1.0f);

    // The reward is the whole seconds left plus a fixed bonus: 83.7 s left counts as 83. Time
    // added by an extension counts as well.
    totalCoins = static_cast<int>(currentTime) + completionBonus;
    sw::SettingsStore& settings = world().settings();
    // Must come before the new balance is stored. logResult() adds the reward to the stored cash
    // itself, so after the write it would count the reward twice, both as coins and as cash.
    logResult();
    settings.setInt(ProgressKeys::Cash, settings.getInt(ProgressKeys::Cash) + totalCoins);
    ProgressKeys::advanceLevels(settings);
    world().services().analytics().progression(sw::Analytics::Progression::Complete, levelName());
}

void GamePlayScript::ShowGameOver() {
    // Mirrors the win without touching the store: a loss changes neither the cash nor the mission
    // numbers.
    HideVehicleSounds();
    stopMissionSounds();
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlaySfx(sound->failedClip);
    }
    setActive(failedImg, true);
    GameComplete = true;
    setActive(Controls, false);
    invoke("ShowAdGameOver", 1.0f);
    world().services().analytics().progression(sw::Analytics::Progression::Fail, levelName());
}

void GamePlayScript::FailMission(FailCause cause) {
    // The wording comes from fields, one per cause. A new cause needs its own case, or the dialog
    // keeps whatever text it had. ShowGameOver() called directly sets no reason at all.
    switch (cause) {
    case FailCause::TimeUp:
        setText(FailReasonText, TimeUpReason);
        break;
    case FailCause::FinishLine:
        setText(FailReasonText, FinishLineReason);
        break;
    case FailCause::Water:
        setText(FailReasonText, WaterReason);
        break;
    }
    ShowGameOver();
}

// --- counters and bars ---------------------------------------------------------------------------

void GamePlayScript::CheckTrainBar() {
    // This check and the two steel bar checks below share one counter and differ only in their
    // target, so calls to different ones within a mission add up together.
    countObject(SteelBarCount, 4);
}

void GamePlayScript::CheckSteelBarCountRoof() {
    countObject(SteelBarCount, 4);
}

void GamePlayScript::CheckSteelBarCount() {
    countObject(SteelBarCount, 8);
}

void GamePlayScript::CheckTreeCount() {
    // Trees have a counter of their own; the third one completes the mission.
    countObject(TreeCount, 3);
}

void GamePlayScript::HealtBarFun(float val) {
    setActive(HealthbarObj, true);
    if (healthbar) {
        // The value is a step added to the bar, so a negative one lowers it. FillFillerBar() and
        // FillerFun() instead take the new level itself.
        healthbar->setFillAmount(healthbar->fillAmount() + val);
    }
}

void GamePlayScript::PlantsFun() {
    setActive(StoneFillerBg, true);
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlantsSound();
    }
    ++sandCount;
    const float fill = Stonefiller ? Stonefiller->fillAmount() : 0.0f;
    if (Stonefiller) {
        // A hundred plants at 0.01 each fill the bar from empty.
        Stonefiller->setFillAmount(fill + 0.01f);
    }
    // The count decides, not the bar, since a hundred small float steps need not add up to exactly
    // 1. The flag keeps a late plant from completing the mission twice.
    if (sandCount >= 100 && !GameComplete) {
        completeWithFullBar();
    }
}

void GamePlayScript::SandFun() {
    setActive(StoneFillerBg, true);
    ++sandCount;
    const float fill = Stonefiller ? Stonefiller->fillAmount() : 0.0f;
    // Ten loads at 0.1 each fill the bar, sliding rather than jumping: from 0.3 it moves to 0.4. A
    // load that lands while the bar is still at 0.35 aims for 0.45, so the bar can lag behind
    // sandCount; completeWithFullBar() closes the gap at the end.
    tweenValue(fill, fill + 0.1f, "FillFillerBar");
    if (sandCount >= 10 && !GameComplete) {
        completeWithFullBar();
    }
}

void GamePlayScript::FillFillerBar(float val) {
    // Receives the values of the tweens that SandFun() and completeWithFullBar() start by this
    // method's registered name.
    if (Stonefiller) {
        Stonefiller->setFillAmount(val);
    }
}

// --- message line, camera and control panels -----------------------------------------------------

void GamePlayScript::ShowText(const std::string& s) {
    setText(objText, s);
    // The routine clears the line later, so the caller goes on without waiting.
    startRoutine(clearTextLater());
}

void GamePlayScript::DoShake() {
    if (CamShake) {
        CamShake->addStress(0.15f);
    }
}

void GamePlayScript::HideAllControls() {
    // Covers the four machine panels only. CarControls and PlayerControls are left as they are and
    // have their own pairs of methods.
    setActive(TruckControls, false);
    setActive(CraneControls, false);
    setActive(LifterControls, false);
    setActive(DiggerControls, false);
}

void GamePlayScript::ActiveCarControls() {
    setActive(CarControls, true);
}

void GamePlayScript::HideCarControls() {
    setActive(CarControls, false);
}

void GamePlayScript::ActivePlayerControls() {
    setActive(PlayerControls, true);
}

void GamePlayScript::HidePlayerControls() {
    setActive(PlayerControls, false);
}

// The cutter and the drill switch themselves; the buttons keep their bindings.
void GamePlayScript::CutterFun() {}

void GamePlayScript::DrillFun() {}

// --- tap to begin, failure-trigger latch and the site scene --------------------------------------

void GamePlayScript::GameStartFun() {
    // Both lines are needed: the flag lets update() count, and the scale ends the freeze that
    // start() put on time.
    GameStart = true;
    world().time().setScale(1.0f);
}

void GamePlayScript::OK_Click() {
    // Disarms the finish line for the rest of this mission; the next start() arms it again.
    pointScript::over = true;
}

void GamePlayScript::activeScene() {
    sw::Scene* env = world().scenes().sceneByName("GameEnv");
    // If the load has not finished by now, the active scene stays as it was and no second attempt
    // is made.
    if (!env) {
        world().log().error("GamePlayScript: scene \"GameEnv\" is not loaded");
        return;
    }
    world().scenes().setActiveScene(*env);
}

// --- results, continuation, pause and time extension ---------------------------------------------

void GamePlayScript::ShowAdGameComplete() {
    // No ad is shown here or in ShowAdGameOver(); each only adds a second wait. A dialog thus
    // opens resultDelay after this call, which itself came one second after the mission ended.
    invoke("GameCompleteFun", resultDelay);
}

void GamePlayScript::ShowAdGameOver() {
    invoke("GameOverFun", resultDelay);
}

void GamePlayScript::GameOverFun() {
    setActive(failedImg, false);
    setActive(FailDialog, true);
}

void GamePlayScript::GameCompleteFun() {
    // Compares the stored number, which counts from 1, and not currentLevel, which counts from 0.
    // After the last mission the finish panel opens in addition to the usual dialog.
    if (world().settings().getInt(ProgressKeys::C_Level) == ProgressKeys::lastLevel) {
        setActive(GameFinishPanel, true);
    }
    if (AdsMediatorManager* ads = AdsMediatorManager::instance.get()) {
        ads->hideBanner();
    }
    setActive(CompleteDialog, true);
    setActive(completeImg, false);
    // Only the display counts up; ShowGameComplete() has already stored the cash.
    startRoutine(countUp());
}

// The new value is cut to a whole number before it is kept, so each frame loses the fraction of its step.
void GamePlayScript::countFrame(float& value, float rate, float target, const sw::Ref<sw::Text>& text) {
    // With a rate of 100 and a frame of 0.016 s, 10 becomes 11.6 and is kept as 11. The rate times
    // the frame time must therefore reach 1 for the value to move at all. The upper clamp makes it
    // land exactly on the target, which ends the caller's loop.
    value = std::clamp(std::trunc(value + rate * world().time().deltaTime()), 0.0f, target);
    setText(text, std::to_string(static_cast<int>(value)));
}

// Bonus, then the whole seconds left, then the total, each moving once a frame; a stage hands over in the
// frame it finds its target reached, so a stage with nothing to count writes nothing.
sw::Routine GamePlayScript::countUp() {
    const float bonus = completionBonus;
    // Started without being awaited, so the ticking runs alongside the numbers instead of holding
    // them up.
    startRoutine(tickSequence());
    while (currentDisplayScore < bonus) {
        countFrame(currentDisplayScore, bonusCountRate, bonus, CashText);
        co_await sw::nextFrame();
    }
    startRoutine(tickSequence());
    // Cut to whole seconds as in the reward, so the bonus and the time shown add up to the total:
    // 83.7 s left counts up to 83.
    const float secondsLeft = std::trunc(currentTime);
    while (currentDisplayTime < secondsLeft) {
        countFrame(currentDisplayTime, timeCountRate, secondsLeft, CompleteTimeText);
        co_await sw::nextFrame();
    }
    startRoutine(tickSequence());
    const float total = static_cast<float>(totalCoins);
    while (currentTotal < total) {
        countFrame(currentTotal, bonusCountRate, total, TotalCoinsText);
        co_await sw::nextFrame();
    }
}

// Overlapping sequences share `count`: together they tick faster, and may tick on after a reset.
sw::Routine GamePlayScript::tickSequence() {
    while (count < ticksPerSequence) {
        count += 1.0f;
        if (SoundManager* sound = SoundManager::Instance(world())) {
            sound->PlayCounter();
        }
        co_await wt;
        co_await sw::nextFrame();
    }
    // Without the reset, the sequence of the next stage would find its loop already finished and
    // stay silent.
    count = 0.0f;
}

// The button goes dead, so the reward doubles once from this dialog.
void GamePlayScript::DoubleCashReward() {
    if (doubleCoins) {
        doubleCoins->setInteractable(false);
    }
    // The win has already paid the coins once, so only one more share is added below. For a reward
    // of 150 the label shows 300 and the balance gains another 150.
    setText(TotalCoinsText, std::to_string(2 * totalCoins));
    sw::SettingsStore& settings = world().settings();
    settings.setInt(ProgressKeys::Cash, settings.getInt(ProgressKeys::Cash) + totalCoins);
}

// After a failure too, the next mission opens as if this one had been won.
void GamePlayScript::SkipLevelOnVideo() {
    ProgressKeys::advanceLevels(world().settings());
    // Goes on exactly as the next button does, by way of the level selection.
    NextClicked();
}

// One more than the zero-based index is the number of the mission just played.
void GamePlayScript::NextClicked() {
    currentLevel += 1;
    world().settings().setInt(ProgressKeys::C_Level, currentLevel);
    startRoutine(LoadNextScene("LevelSelection"));
}

// The same mission again: "C_Level" is unchanged.
void GamePlayScript::RestartClicked() {
    // The pause dialog holds the scale at 0, so time is set running again before the routine
    // begins its wait. HomeClicked() does the same.
    world().time().setScale(1.0f);
    startRoutine(LoadNextScene("GamePlay"));
}

void GamePlayScript::HomeClicked() {
    world().time().setScale(1.0f);
    startRoutine(LoadNextScene("MainMenu"));
}

// The name is taken by value on purpose: the routine resumes after the caller has returned, when a
// reference to the caller's temporary string would no longer be valid.
sw::Routine GamePlayScript::LoadNextScene(std::string levelName) {
    setActive(Loading, true);
    co_await sw::waitSeconds(sceneChangeDelay);
    world().scenes().loadScene(levelName);
}

// The sand thrower for good, in its premium variant for the career missions.
void GamePlayScript::UnlockVehicleOnRewardedVideo() {
    constexpr int sandThrower = 5;
    sw::SettingsStore& settings = world().settings();
    settings.setInt(ProgressKeys::VehicleStatus(sandThrower), 1);
    setActive(WatchVideoPanel, false);
    PrefsManger::SetVehicleStatus(settings, sandThrower, 1);
    // Raised last, so a subscriber that looks up the vehicle's status finds it already unlocked.
    OnProWatchVideoVehicle.raise();
}

void GamePlayScript::LikeClicked() {
    sw::OperatingSystem& os = world().services().os();
    os.openUrl("market://details?id=" + os.applicationIdentifier());
    // Set on the click itself, whether or not the player goes on to leave a rating.
    world().settings().setInt(ProgressKeys::AlreadyRated, 1);
    setActive(RateDialouge, false);
}

void GamePlayScript::LaterClicked() {
    setActive(RateDialouge, false);
}

void GamePlayScript::pausebuttonclicked() {
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlaySfx(sound->pausedClip);
    }
    setActive(PauseDialouge, true);
    world().time().setScale(0.0f);
}

void GamePlayScript::ResumeGame() {
    // Only time is restored; PauseDialouge is not switched off here.
    world().time().setScale(1.0f);
}

void GamePlayScript::Add10Minutes() {
    sw::SettingsStore& settings = world().settings();
    const int cash = settings.getInt(ProgressKeys::Cash);
    // A balance equal to the price is enough and drops to 0. Below it nothing is charged or
    // extended, and the player sees the no-cash image for a moment.
    if (cash < TimeUpScript::price) {
        startRoutine(showNoCash());
        return;
    }
    settings.setInt(ProgressKeys::Cash, cash - TimeUpScript::price);
    setText(CashText, std::to_string(cash - TimeUpScript::price));
    // Remembered so that logResult() does not mistake the purchase for lost coins.
    cashSpent_ += TimeUpScript::price;
    currentTime += TimeUpScript::extraSeconds;
    // Raised by the same amount as the clock, so the time used, which is the difference of the
    // two, does not change.
    timeGiven_ += TimeUpScript::extraSeconds;
    setActive(TimeUpDialouge, false);
    lessTime = false;
}

sw::Routine GamePlayScript::showNoCash() {
    setActive(NoCashimage, true);
    co_await sw::waitSeconds(noCashSeconds);
    setActive(NoCashimage, false);
}

void GamePlayScript::ShowRewardedAd() {
    // Set before the video is requested, so that its reward is already known as extra time when
    // the payout comes.
    Data_Orn::AdType = Data_Orn::MoreTime;
    if (RewardedAdsController* videos = RewardedAdsController::Instance.get()) {
        videos->ShowRewardedAd();
    }
}

// Clearing `lessTime` brings the dialog back the next time the clock falls to the warning.
void GamePlayScript::Add10MintsOnVideo() {
    // The same extension as Add10Minutes(), but nothing is charged, so cashSpent_ stays as it is.
    currentTime += TimeUpScript::extraSeconds;
    timeGiven_ += TimeUpScript::extraSeconds;
    setActive(TimeUpDialouge, false);
    lessTime = false;
}

void GamePlayScript::ShowTimeUpDialouge() {
    setActive(TimeUpDialouge, true);
}

void GamePlayScript::ShowTimeUpGameOver() {
    setActive(TimeUpDialouge, false);
    // Ends the mission as a time-up without looking at the clock, which may still have seconds on
    // it.
    FailMission(FailCause::TimeUp);
}

void GamePlayScript::FillerFun(float val) {
    if (timeUpbar) {
        timeUpbar->setFillAmount(val);
    }
}

// --- banner while the mission runs ---------------------------------------------------------------

void GamePlayScript::onEnable() {
    AdsMediatorManager* ads = AdsMediatorManager::instance.get();
    // Needs both a manager and a player who still gets ads; otherwise the mission runs without a
    // banner.
    if (ads && ads->checkIfAdsNotRemoved()) {
        ads->showBanner();
    }
}

// Asked for even with ads removed: a banner may be up from before.
void GamePlayScript::onDisable() {
    if (AdsMediatorManager* ads = AdsMediatorManager::instance.get()) {
        ads->hideBanner();
    }
}

// --- mission helpers -----------------------------------------------------------------------------

std::string GamePlayScript::ToMinuteSeconds(float time) {
    // Fractions are dropped and a single-digit second gets a leading zero: 65.9 gives "1 : 05" and
    // 130 gives "2 : 10". There is no hour part, so 3700 gives "61 : 40".
    const int t = static_cast<int>(time);
    const int minutes = t / 60;
    const int seconds = t % 60;
    return std::to_string(minutes) + (seconds <= 9 ? " : 0" : " : ") + std::to_string(seconds);
}

void GamePlayScript::HideVehicleSounds() {
    // The tag is the only link to these sounds: an object has to carry "mysounds" to be silenced
    // when the mission ends.
    for (sw::GameObject* sounds : world().findObjectsWithTag("mysounds")) {
        sounds->setActive(false);
    }
}

void GamePlayScript::countObject(int& counter, int target) {
    ++counter;
    setText(objectsCounter, std::to_string(counter));
    // Tested for equality, so completion fires once, on the call that reaches the target. With a
    // target of 4, a fifth call only changes the number shown.
    if (counter == target) {
        ShowGameComplete();
    }
}

void GamePlayScript::completeWithFullBar() {
    // Set first, so that a plant or load arriving while the ending runs finds the mission already
    // closed.
    GameComplete = true;
    // Slides the bar the rest of the way from wherever it stands, since the count can be complete
    // before the bar looks full.
    tweenValue(Stonefiller ? Stonefiller->fillAmount() : 0.0f, 1.0f, "FillFillerBar");
    ShowGameComplete();
}

void GamePlayScript::stopMissionSounds() {
    SoundManager* sound = SoundManager::Instance(world());
    if (!sound) {
        return;
    }
    // The list holds the addresses of the three references, so the test below asks whether each
    // sound is set. The menu music stops here too; start() finds it silent and plays it again in
    // the next mission.
    for (const auto* source : {&sound->MainMenuSound, &sound->DrillSound, &sound->CutterSound}) {
        if (*source) {
            (*source)->stop();
        }
    }
}

sw::Routine GamePlayScript::clearTextLater() {
    co_await sw::waitSeconds(2.0f);
    setText(objText, "");
}

float GamePlayScript::timeLimit(int index) {
    // The index counts from 0 and must not be negative, as only the upper end is checked. With 10
    // limits, index 10 is logged as mission 11 needing 11.
    if (index < static_cast<int>(LevelTime.size())) {
        return LevelTime[static_cast<std::size_t>(index)];
    }
    world().log().error("GamePlayScript: \"LevelTime\" has " + std::to_string(LevelTime.size()) +
                        " entries, mission " + std::to_string(index + 1) + " needs " +
                        std::to_string(index + 1) + "; playing with the time of mission 1");
    // With no entries at all the limit is 0, so update() fails the mission as a time-up on its
    // first frame after the tap.
    return LevelTime.empty() ? 0.0f : LevelTime.front();
}

// What the run measured, read by the career's autopilot run: the whole seconds used of the limit, the reward,
// the cash the coins paid on the way (what the balance gained, and what bought time cost) and the new
// balance.
void GamePlayScript::logResult() {
    const int cash = world().settings().getInt(ProgressKeys::Cash);
    // Each side is cut to whole seconds before subtracting, so the time used and the seconds
    // rewarded add up to the limit: 300 given and 83.7 left makes 217 used.
    const int used = static_cast<int>(timeGiven_) - static_cast<int>(currentTime);
    // Spending is added back to leave only what was earned. Starting at 500, earning 30 and buying
    // time for 20 leaves 510, and 510 - 500 + 20 gives 30.
    const int coins = cash - startCash_ + cashSpent_;
    world().log().info("Mission " + std::to_string(currentLevel + 1) + ": " + std::to_string(used) +
                       " s of " + std::to_string(static_cast<int>(timeGiven_)) + " s, reward " +
                       std::to_string(totalCoins) + ", " + std::to_string(coins) + " coins, cash " +
                       std::to_string(cash + totalCoins));
}

std::string GamePlayScript::levelName() const {
    // Turns the index back into the number the player sees, so index 2 is reported as "Level3",
    // matching the label set in start().
    return "Level" + std::to_string(currentLevel + 1);
}

} // namespace sitework
