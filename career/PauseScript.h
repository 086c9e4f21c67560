#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The pause dialog of a mission: freezes the world, offers resume, restart and home, and stores the chosen
// driving-control layout.
class PauseScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> Pausedialouge;
    sw::Ref<sw::GameObject> ButtonsTick;
    sw::Ref<sw::GameObject> SteeringTick;
    sw::Ref<sw::GameObject> TiltTick;
    sw::Ref<sw::GameObject> Buttonss;
    sw::Ref<sw::GameObject> Steering;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void ShowPauseDialouge();
    void HidePauseDialouge();
    void ResumeGame();
    void RestartGame();
    void GoToHome();
    void ButtonOption();
    void SelectSteering();
    void SelectTilt();

private:
    void showOnlyTick(const sw::Ref<sw::GameObject>& tick);
};

} // namespace sitework
