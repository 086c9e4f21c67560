#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace sw {
class Button;
class CameraShake;
class GameObject;
class Image;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Runs one career mission: the clock, its end in success or failure, and the mission's shared controls.
class GamePlayScript : public sw::Component {
public:
    // A notification without arguments; screens subscribe while they are enabled.
    class ProWatchVideo {
    public:
        // The owner is stored as a bare address, which does not keep it alive, so a handler that
        // captures a pointer must be unsubscribed before that object goes. Pass the same address
        // both times: an object with several bases can have a different address for each.
        void subscribe(const void* owner, std::function<void()> handler);
        void unsubscribe(const void* owner);
        // Const covers only the list itself; the handlers called can still change state anywhere.
        void raise() const;
        // Counts list entries, so two entries with one owner count as two.
        std::size_t subscribers() const { return handlers_.size(); }

    private:
        struct Handler {
            const void* owner;
            std::function<void()> call;
        };
        // Adding an entry can reallocate this vector and erasing one shifts the rest, so a change
        // to raise() must allow for handlers that subscribe or unsubscribe during the call.
        std::vector<Handler> handlers_;
    };

    // --- statics ---------------------------------------------------------------------------------
    static sw::Ref<GamePlayScript> instance;
    // Unlike the counters below, which start from their initialisers in each new component, these
    // statics outlive the component; a later mission sees the old values until something assigns
    // them.
    static bool GameStart;
    static bool GameComplete;
    static bool isgameover;
    static float currentTime;
    static ProWatchVideo OnProWatchVideoVehicle;
    // Seconds left at which the time-up offer opens; a mission's time limit must lie above it.
    static constexpr float lowTime = 60.0f;

    // --- designer fields and run-time state, in the designer's order -----------------------------
    std::vector<float> LevelTime;
    sw::Ref<sw::Button> doubleCoins;
    sw::Ref<sw::Text> TotalCoinsText;
    sw::Ref<sw::Text> CompleteTimeText;
    sw::Ref<sw::Text> TimeText;
    sw::Ref<sw::Text> levelText;
    sw::Ref<sw::Text> CashText;
    sw::Ref<sw::Text> objText;
    sw::Ref<sw::Text> TotalCashText;
    sw::Ref<sw::GameObject> GameFinishPanel;
    sw::Ref<sw::GameObject> PauseDialouge;
    sw::Ref<sw::GameObject> RateDialouge;
    sw::Ref<sw::GameObject> CompleteDialog;
    sw::Ref<sw::GameObject> FailDialog;
    sw::Ref<sw::GameObject> Controls;
    sw::Ref<sw::GameObject> completeImg;
    sw::Ref<sw::GameObject> failedImg;
    sw::Ref<sw::GameObject> TruckControls;
    sw::Ref<sw::GameObject> CraneControls;
    sw::Ref<sw::GameObject> LifterControls;
    sw::Ref<sw::GameObject> DiggerControls;
    sw::Ref<sw::GameObject> PendulamCrane;
    sw::Ref<sw::GameObject> HammerBtn;
    sw::Ref<sw::GameObject> CutterBtn;
    sw::Ref<sw::GameObject> DrillBtn;
    sw::Ref<sw::GameObject> HukSlider;
    sw::Ref<sw::GameObject> DrillGlow;
    sw::Ref<sw::GameObject> CutterGlow;
    int sandCount = 0;
    sw::Ref<sw::GameObject> StoneFillerBg;
    sw::Ref<sw::Image> filler;
    sw::Ref<sw::Image> Stonefiller;
    sw::Ref<sw::GameObject> Loading;
    int currentLevel = 0;
    sw::Ref<sw::GameObject> TimeUpDialouge;
    sw::Ref<sw::GameObject> NoCashimage;
    sw::Ref<sw::Image> timeUpbar;
    bool lessTime = false;
    sw::Ref<sw::GameObject> WatchVideoPanel;
    sw::Ref<sw::GameObject> CarControls;
    sw::Ref<sw::GameObject> PlayerControls;
    int TreeCount = 0;
    sw::Ref<sw::CameraShake> CamShake;
    sw::Ref<sw::GameObject> CountObjectPanel;
    sw::Ref<sw::Text> objectsCounter;
    sw::Ref<sw::Text> TotalobjectsCounterText;
    int SteelBarCount = 0;
    bool SteelBarConnect = false;
    sw::Ref<sw::GameObject> HealthbarObj;
    sw::Ref<sw::Image> healthbar;
    int totalCoins = 0;
    float count = 0.0f;
    sw::WaitAwaiter wt = sw::waitSeconds(0.1f);
    float currentDisplayScore = 0.0f;
    float currentDisplayTime = 0.0f;
    float currentTotal = 0.0f;
    // The fail dialog's line that says why the mission was lost, and what it says for each cause.
    sw::Ref<sw::Text> FailReasonText;
    std::string TimeUpReason;
    std::string FinishLineReason;
    std::string WaterReason;

    // Why a mission was lost.
    enum class FailCause { TimeUp, FinishLine, Water };

    static void registerType(sw::TypeRegistry& registry);

    // --- lifecycle -------------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;

    // --- mission end -----------------------------------------------------------------------------
    void ShowGameComplete();
    void ShowGameOver();
    // Ends the mission as lost, the fail dialog saying why.
    void FailMission(FailCause cause);

    // --- counters and bars filled by the mission components --------------------------------------
    void CheckTrainBar();
    void CheckSteelBarCountRoof();
    void CheckSteelBarCount();
    void CheckTreeCount();
    void HealtBarFun(float val);
    void PlantsFun();
    void SandFun();

    // --- message line, camera and control panels -------------------------------------------------
    void ShowText(const std::string& s);
    void DoShake();
    void HideAllControls();
    void ActiveCarControls();
    void HideCarControls();
    void ActivePlayerControls();
    void HidePlayerControls();
    void CutterFun();
    void DrillFun();

    // The clock's text: "4 : 00", "1 : 05".
    static std::string ToMinuteSeconds(float time);

    // --- tap to begin, failure-trigger latch and the site scene ----------------------------------
    void GameStartFun();
    void OK_Click();
    void activeScene();

    // --- results, continuation, pause and time extension -----------------------------------------
    // Rewards of finished videos.
    void DoubleCashReward();
    void SkipLevelOnVideo();
    void UnlockVehicleOnRewardedVideo();
    void Add10MintsOnVideo();
    // Buttons of the result, rate, pause and time-up dialogs.
    void NextClicked();
    void RestartClicked();
    void HomeClicked();
    void LikeClicked();
    void LaterClicked();
    void pausebuttonclicked();
    void ResumeGame();
    void Add10Minutes();
    void ShowRewardedAd();

    // --- banner while the mission runs -----------------------------------------------------------
    void onEnable() override;
    void onDisable() override;

private:
    // Gives this struct the private members too, so renaming one can break code outside the class.
    friend struct GamePlayScriptTestAccess;

    // --- mission helpers -------------------------------------------------------------------------
    static constexpr int completionBonus = 2000;

    void FillFillerBar(float val);
    void HideVehicleSounds();
    void countObject(int& counter, int target);
    void completeWithFullBar();
    void stopMissionSounds();
    sw::Routine clearTextLater();
    float timeLimit(int index);
    std::string levelName() const;
    void logResult();

    // What the mission gave and took, for the line a finished mission logs.
    float timeGiven_ = 0.0f;
    int startCash_ = 0;
    int cashSpent_ = 0;

    // --- results, continuation, pause and time extension: private state --------------------------
    static constexpr float bonusCountRate = 1200.0f;
    static constexpr float timeCountRate = 400.0f;
    static constexpr int ticksPerSequence = 8;
    static constexpr float resultDelay = 2.0f;
    // Equal to resultDelay but separate, so either wait can change alone.
    static constexpr float sceneChangeDelay = 2.0f;
    static constexpr float noCashSeconds = 1.5f;

    void ShowAdGameComplete();
    void ShowAdGameOver();
    void GameCompleteFun();
    void GameOverFun();
    void ShowTimeUpDialouge();
    void ShowTimeUpGameOver();
    void FillerFun(float val);
    sw::Routine countUp();
    // The caller passes the value, its rate and its target, so the step itself need not know which
    // total it is counting.
    void countFrame(float& value, float rate, float target, const sw::Ref<sw::Text>& text);
    sw::Routine tickSequence();
    // A coroutine keeps by-value parameters in its own frame. With a reference, a temporary such
    // as the string returned by levelName() would be gone once the routine resumed after a wait.
    sw::Routine LoadNextScene(std::string levelName);
    sw::Routine showNoCash();
};

} // namespace sitework
