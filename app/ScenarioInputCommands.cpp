// Scenario commands that play the player: the widgets of the interface, keys and axes.
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace sitework {

namespace {

using P = ScenarioParam;

// Finds the button at the path in argument 0 again for each step, so no reference is kept from one
// step to the next.
sw::Button& button(ScenarioRunner& runner, const ScenarioStep& step) {
    return runner.engineComponent<sw::Button>(step.text(0), "Button");
}

// A button that does not react is part of the game (a locked mission); the scenario goes on.
void reacted(ScenarioRunner& runner, const ScenarioStep& step, bool reacts) {
    if (!reacts) {
        runner.note(step.text(0) + " did not react (not interactable, disabled or inactive)");
    }
}

} // namespace

// Handlers read their arguments by position, so a change to a parameter list needs the same change
// to the indices in its handler. In slider, PATH is argument 0 and VALUE is argument 1.
void addInputCommands(ScenarioCommands& commands) {
    commands.add("click", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { reacted(r, s, button(r, s).click()); });
    // Pressing and releasing are separate commands, so other steps can run while the button is
    // down. Only the result of press is passed to reacted; release leaves no note.
    commands.add("press", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { reacted(r, s, button(r, s).press()); });
    commands.add("release", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { button(r, s).release(); });
    commands.add("slider", {P::word("PATH"), P::number("VALUE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     r.engineComponent<sw::Slider>(s.text(0), "Slider").setValue(s.number(1));
                 });

    commands.add("tap-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.tapKey(s.text(0)); });
    // The handler only presses, so the scenario has to let the key go with a release-key step of
    // its own.
    commands.add("hold-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().press(s.text(0)); });
    commands.add("release-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().release(s.text(0)); });
    commands.add("axis", {P::word("AXIS"), P::number("VALUE")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        r.world().input().setAxis(s.text(0), s.number(1));
    });
    // Differs from axis with a value of 0, which still goes through setAxis.
    commands.add("clear-axis", {P::word("AXIS")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().clearAxis(s.text(0)); });
}

} // namespace sitework
