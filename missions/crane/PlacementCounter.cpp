/*
 * Prepares the mission controller's counter display for callers that run it from their start().
 * Each call overwrites the total text, so the last caller's total stays.
 */
#include "missions/crane/PlacementCounter.h"

#include "career/GamePlayScript.h"
#include "machines/MachinePanels.h"
#include "platform/ui/Text.h"

sw::Ref<sw::Image> PlacementCounter::show(const char* total) {
    GamePlayScript* controller = GamePlayScript::instance.get();
    if (!controller) {
        return {};
    }
    if (controller->TotalobjectsCounterText) {
        controller->TotalobjectsCounterText->setText(total);
    }
    MachinePanels::setShown(controller->CountObjectPanel, true);
    return controller->Stonefiller;
}
