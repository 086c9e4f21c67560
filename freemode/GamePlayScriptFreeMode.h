#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/PlacementAdService.h"

#include <string>
#include <vector>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Runs free mode: creates the chosen vehicle, runs the clock, and offers pause, restart, home and more time.
class GamePlayScriptFreeMode : public sw::Component {
public:
    static constexpr std::size_t garageVehicles = 14;
    static constexpr float clockSeconds = 240.0f;
    static constexpr float sceneChangeDelay = 4.0f;
    static constexpr float noCashSeconds = 1.5f;
    static constexpr const char* videoPlacement = "rewardedVideo";

    // --- statics and designer fields, in the designer's order ------------------------------------
    static bool GameStart;
    static bool GameComplete;
    sw::Ref<sw::GameObject> PauseDialouge;
    sw::Ref<sw::GameObject> TruckControls;
    sw::Ref<sw::GameObject> CraneControls;
    sw::Ref<sw::GameObject> LifterControls;
    sw::Ref<sw::GameObject> DiggerControls;
    static sw::Ref<GamePlayScriptFreeMode> instance;
    sw::Ref<sw::GameObject> Loading;
    sw::Ref<sw::GameObject> NoCashimage;
    float currentTime = clockSeconds;
    sw::Ref<sw::Text> TimeText;
    sw::Ref<sw::GameObject> TimeUpDialouge;
    std::vector<sw::Ref<sw::GameObject>> FreeVehicles; // templates, standard variants, by garage number
    std::vector<sw::Ref<sw::GameObject>> ProVehicles;  // templates, premium variants, by garage number

    static void registerType(sw::TypeRegistry& registry);

    // --- lifecycle -------------------------------------------------------------------------------
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    // --- buttons and rewards ---------------------------------------------------------------------
    void ShowRewardedAd();
    void HandleShowResult(sw::PlacementAdService::ShowResult result);
    void DriveVehicleOnVideo();
    void Add10Minutes();
    void pausebuttonclicked();
    void ResumeGame();
    void RestartClicked();
    void HomeClicked();
    void HideAllControls();
    // The not-enough-cash notice for a moment.
    void ShowNoCash();

    // A machine taken in free mode shows its own controls panel, if free mode is loaded.
    using ControlsPanel = sw::Ref<sw::GameObject> GamePlayScriptFreeMode::*;
    static void ShowControls(ControlsPanel panel);

    static std::string ToMinuteSeconds(float time);

private:
    sw::GameObject* createChosenVehicle();
    sw::GameObject* createFrom(const std::vector<sw::Ref<sw::GameObject>>& templates, const char* indexKey,
                               const char* listName, const std::string& name);
    sw::Routine LoadNextScene(std::string levelName);
    sw::Routine NocashRoutine();
};

} // namespace sitework
