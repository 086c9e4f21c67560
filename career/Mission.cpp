/*
 * Gives mission components one static entry point to the running GamePlayScript, so that they need
 * not hold a reference to it. Calls look up the current instance afresh and do nothing, or return
 * an empty or false value, when there is none. The enums of Mission are translated into pointers
 * to members of GamePlayScript, which are then applied to that instance. The completion flag is
 * the exception: it is static and is read without an instance.
 */
#include "career/Mission.h"

#include "career/GamePlayScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace sitework {

namespace {

GamePlayScript* controller() {
    return GamePlayScript::instance.get();
}

using CounterOperation = void (GamePlayScript::*)();

// Each Counter value needs a case here, because count calls the result without testing it for
// null.
CounterOperation operationOf(Mission::Counter counter) {
    switch (counter) {
    case Mission::Counter::SteelBars:
        return &GamePlayScript::CheckSteelBarCount;
    case Mission::Counter::RoofBars:
        return &GamePlayScript::CheckSteelBarCountRoof;
    case Mission::Counter::TrainBars:
        return &GamePlayScript::CheckTrainBar;
    case Mission::Counter::Trees:
        return &GamePlayScript::CheckTreeCount;
    case Mission::Counter::Plants:
        return &GamePlayScript::PlantsFun;
    case Mission::Counter::Sand:
        return &GamePlayScript::SandFun;
    }
    return nullptr;
}

// The result points to a member, not to a panel, so it can be chosen without an instance. The
// reference it leads to may still be empty, which showControls tests.
sw::Ref<sw::GameObject> GamePlayScript::*panelOf(Mission::Controls controls) {
    switch (controls) {
    case Mission::Controls::Truck:
        return &GamePlayScript::TruckControls;
    case Mission::Controls::Crane:
        return &GamePlayScript::CraneControls;
    case Mission::Controls::Lifter:
        return &GamePlayScript::LifterControls;
    case Mission::Controls::Digger:
        return &GamePlayScript::DiggerControls;
    case Mission::Controls::PendulumCrane:
        return &GamePlayScript::PendulamCrane;
    }
    return nullptr;
}

sw::Ref<sw::GameObject> GamePlayScript::*buttonOf(Mission::Button button) {
    switch (button) {
    case Mission::Button::Drill:
        return &GamePlayScript::DrillBtn;
    case Mission::Button::Cutter:
        return &GamePlayScript::CutterBtn;
    case Mission::Button::Hammer:
        return &GamePlayScript::HammerBtn;
    case Mission::Button::HookSlider:
        return &GamePlayScript::HukSlider;
    case Mission::Button::DrillGlow:
        return &GamePlayScript::DrillGlow;
    case Mission::Button::CutterGlow:
        return &GamePlayScript::CutterGlow;
    }
    return nullptr;
}

} // namespace

bool Mission::inCareer() {
    return controller() != nullptr;
}

void Mission::complete(Completion completion) {
    // With Once, a call after the mission is already complete is dropped. Any other mode passes
    // each call on to ShowGameComplete.
    if (completion == Completion::Once && GamePlayScript::GameComplete) {
        return;
    }
    if (GamePlayScript* career = controller()) {
        career->ShowGameComplete();
    }
}

bool Mission::completed() {
    return GamePlayScript::GameComplete;
}

void Mission::count(Counter counter) {
    if (GamePlayScript* career = controller()) {
        (career->*operationOf(counter))();
    }
}

void Mission::showCounter(const std::string& total) {
    GamePlayScript* career = controller();
    if (!career) {
        return;
    }
    // The text and the panel are checked separately, so a missing one does not keep the other from
    // being updated.
    if (career->TotalobjectsCounterText) {
        career->TotalobjectsCounterText->setText(total);
    }
    if (sw::GameObject* panel = career->CountObjectPanel.get()) {
        panel->setActive(true);
    }
}

void Mission::showCount(int count) {
    GamePlayScript* career = controller();
    if (career && career->objectsCounter) {
        career->objectsCounter->setText(std::to_string(count));
    }
}

sw::Ref<sw::Image> Mission::bar(Bar bar) {
    const GamePlayScript* career = controller();
    if (!career) {
        return {};
    }
    // Any value other than Park selects Stonefiller.
    return bar == Bar::Park ? career->filler : career->Stonefiller;
}

void Mission::useBar(Bar which, sw::Ref<sw::Image>& filler) {
    // Without a running career the caller keeps the filler it already had; assigning the result of
    // bar directly would replace it with an empty reference.
    if (inCareer()) {
        filler = bar(which);
    }
}

void Mission::damage(float value) {
    if (GamePlayScript* career = controller()) {
        career->HealtBarFun(value);
    }
}

void Mission::showControls(Controls controls) {
    GamePlayScript* career = controller();
    if (!career) {
        return;
    }
    // Hiding comes first so that it cannot switch off the panel activated below. If that panel's
    // reference is empty, the controls simply stay hidden.
    career->HideAllControls();
    if (sw::GameObject* panel = (career->*panelOf(controls)).get()) {
        panel->setActive(true);
    }
}

void Mission::hideControls() {
    if (GamePlayScript* career = controller()) {
        career->HideAllControls();
    }
}

void Mission::hideCarControls() {
    if (GamePlayScript* career = controller()) {
        career->HideCarControls();
    }
}

sw::Ref<sw::GameObject> Mission::button(Button button) {
    const GamePlayScript* career = controller();
    // The empty reference covers a missing controller, and a button that was not assigned comes
    // back empty too, so callers have to test the result.
    return career ? career->*buttonOf(button) : sw::Ref<sw::GameObject>{};
}

void Mission::say(const std::string& text) {
    if (GamePlayScript* career = controller()) {
        career->ShowText(text);
    }
}

void Mission::shakeCamera() {
    if (GamePlayScript* career = controller()) {
        career->DoShake();
    }
}

bool Mission::hookBusy() {
    const GamePlayScript* career = controller();
    // The flag lives in the GamePlayScript instance and is shared by all callers. Without an
    // instance the hook reads as free, and setHookBusy stores nothing.
    return career && career->SteelBarConnect;
}

void Mission::setHookBusy(bool busy) {
    if (GamePlayScript* career = controller()) {
        career->SteelBarConnect = busy;
    }
}

} // namespace sitework
