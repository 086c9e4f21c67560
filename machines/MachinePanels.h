#pragma once

#include "platform/Ref.h"

namespace sw {
class GameObject;
} // namespace sw

class GamePlayScript;

// The controls panel a machine shows when it starts in a career mission: one of the career controller's,
// after hiding the other machine panels.
struct MachinePanels {
    using CareerPanel = sw::Ref<sw::GameObject> GamePlayScript::*;

    // Shows or hides a designer-set panel, dialog or camera that may be left unset.
    static void setShown(const sw::Ref<sw::GameObject>& object, bool shown);

    static void hideAllCareer();
    static void showCareer(CareerPanel panel);
};
