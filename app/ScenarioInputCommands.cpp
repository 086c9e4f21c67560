// Scenario commands that play the player: keys and axes, and the widgets of the interface.
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"

namespace sitework {

namespace {

using P = ScenarioParam;

} // namespace

void addInputCommands(ScenarioCommands& commands) {
    commands.add("tap-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.tapKey(s.text(0)); });
    commands.add("hold-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().press(s.text(0)); });
    commands.add("release-key", {P::word("KEY")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().release(s.text(0)); });
    commands.add("axis", {P::word("AXIS"), P::number("VALUE")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        r.world().input().setAxis(s.text(0), s.number(1));
    });
    commands.add("clear-axis", {P::word("AXIS")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { r.world().input().clearAxis(s.text(0)); });
}

} // namespace sitework
