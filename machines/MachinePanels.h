#pragma once

#include "platform/Ref.h"

namespace sw {
class GameObject;
} // namespace sw

class GamePlayScript;
class GamePlayScriptFreeMode;

// The controls panel a machine shows when it starts: one of the career controller's, after hiding the other
// machine panels, or one of the free-mode controller's.
struct MachinePanels {
    using CareerPanel = sw::Ref<sw::GameObject> GamePlayScript::*;
    using FreeModePanel = sw::Ref<sw::GameObject> GamePlayScriptFreeMode::*;

    // Shows or hides a designer-set panel, dialog or camera that may be left unset.
    static void setShown(const sw::Ref<sw::GameObject>& object, bool shown);

    static void hideAllCareer();
    static void showCareer(CareerPanel panel);
    static void showFreeMode(FreeModePanel panel);
};
