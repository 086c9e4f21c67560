#include "machines/MachinePanels.h"

#include "career/GamePlayScript.h"
#include "platform/GameObject.h"

void MachinePanels::setShown(const sw::Ref<sw::GameObject>& object, bool shown) {
    if (sw::GameObject* target = object.get()) {
        target->setActive(shown);
    }
}

void MachinePanels::hideAllCareer() {
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->HideAllControls();
    }
}

void MachinePanels::showCareer(CareerPanel panel) {
    GamePlayScript* controller = GamePlayScript::instance.get();
    if (!controller) {
        return;
    }
    controller->HideAllControls();
    setShown(controller->*panel, true);
}
