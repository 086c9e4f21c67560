/*
 * Stops and restarts the world through its time scale, 0 while paused and 1 while running, and
 * shows or hides the pause dialog along with it. Each way out of the dialog, whether resume,
 * restart or home, has to put the scale back to 1. The control layout is kept in the settings as 1
 * for buttons, 2 for steering and 3 for tilt; the option methods write it and start reads it back
 * to set the ticks.
 */
#include "career/PauseScript.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

void PauseScript::registerType(sw::TypeRegistry& registry) {
    registry.add<PauseScript>("PauseScript")
        .field("Pausedialouge", &PauseScript::Pausedialouge)
        .field("ButtonsTick", &PauseScript::ButtonsTick)
        .field("SteeringTick", &PauseScript::SteeringTick)
        .field("TiltTick", &PauseScript::TiltTick)
        .field("Buttonss", &PauseScript::Buttonss)
        .field("Steering", &PauseScript::Steering)
        .op("ShowPauseDialouge", &PauseScript::ShowPauseDialouge)
        .op("HidePauseDialouge", &PauseScript::HidePauseDialouge)
        .op("ResumeGame", &PauseScript::ResumeGame)
        .op("RestartGame", &PauseScript::RestartGame)
        .op("GoToHome", &PauseScript::GoToHome)
        .op("ButtonOption", &PauseScript::ButtonOption)
        .op("SelectSteering", &PauseScript::SelectSteering)
        .op("SelectTilt", &PauseScript::SelectTilt);
}

void PauseScript::start() {
    // Only the tick is restored here, not the on-screen controls. A stored value outside 1 to 3
    // leaves the ticks as the scene has them.
    switch (world().settings().getInt(ProgressKeys::Controls)) {
    case 1:
        world().log().info("Control 1");
        showOnlyTick(ButtonsTick);
        break;
    case 2:
        world().log().info("Control 2");
        showOnlyTick(SteeringTick);
        break;
    case 3:
        world().log().info("Control 3");
        showOnlyTick(TiltTick);
        break;
    default:
        break;
    }
}

// Finds the chosen tick by address, not by the object it refers to, so callers must pass one of
// the three members themselves; a copy would match none and switch all three off.
void PauseScript::showOnlyTick(const sw::Ref<sw::GameObject>& tick) {
    for (const auto* other : {&ButtonsTick, &SteeringTick, &TiltTick}) {
        (*other)->setActive(other == &tick);
    }
}

void PauseScript::ShowPauseDialouge() {
    Pausedialouge->setActive(true);
    world().time().setScale(0.0f);
}

void PauseScript::HidePauseDialouge() {
    Pausedialouge->setActive(false);
    world().time().setScale(1.0f);
}

void PauseScript::ResumeGame() {
    world().time().setScale(1.0f);
    Pausedialouge->setActive(false);
}

// Reloads the scene that holds this dialog, not the active one: by the time the player can pause, the active
// scene is the shared site, and reloading that alone would drop the mission.
void PauseScript::RestartGame() {
    const sw::Scene* own = gameObject().scene();
    // On this failure the dialog stays open and the world stays paused, so the player can still
    // choose another option.
    if (!own || own->buildIndex() < 0) {
        world().log().error("PauseScript.RestartGame: the pause dialog's scene is not in the build list");
        return;
    }
    world().scenes().loadScene(own->buildIndex());
    // The pause left the scale at 0, and loading the scene is not relied on to reset it.
    world().time().setScale(1.0f);
    Pausedialouge->setActive(false);
}

void PauseScript::GoToHome() {
    world().time().setScale(1.0f);
    world().scenes().loadScene("MainMenu");
}

void PauseScript::ButtonOption() {
    // Storing the choice lets the next start tick the same layout.
    world().settings().setInt(ProgressKeys::Controls, 1);
    Buttonss->setActive(true);
    Steering->setActive(false);
    showOnlyTick(ButtonsTick);
}

void PauseScript::SelectSteering() {
    world().settings().setInt(ProgressKeys::Controls, 2);
    Steering->setActive(true);
    Buttonss->setActive(false);
    showOnlyTick(SteeringTick);
}

// Tilt has no on-screen object of its own.
void PauseScript::SelectTilt() {
    world().settings().setInt(ProgressKeys::Controls, 3);
    Buttonss->setActive(false);
    Steering->setActive(false);
    showOnlyTick(TiltTick);
}

} // namespace sitework
