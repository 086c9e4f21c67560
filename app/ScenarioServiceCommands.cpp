// Scenario commands that play the outside world: ad networks, reward facilities, the operating system.
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"

namespace sitework {

namespace {

using P = ScenarioParam;

// Looked up through the runner at each call. The handlers below capture nothing, so the commands
// can be registered before there is a runner to play them.
sw::HeadlessServices& services(ScenarioRunner& runner) {
    return runner.host().services();
}

// Turns the yes/no answer of the finish, skip and fail calls into a scenario failure. The call
// itself has already run by then, as this function's argument: `ad-finish` with nothing shown gets
// false back and fails with "no ad is on screen".
void endShown(ScenarioRunner& runner, bool ended, const char* what) {
    if (!ended) {
        runner.fail(std::string("no ") + what + " is on screen");
    }
}

// Every name but "daily" means the timed rewards. That holds because the commands take the name
// from a fixed choice of two; a third name added to that list would end up at the timed rewards
// unless it gets a branch here.
sw::HeadlessRewardFacility& facility(ScenarioRunner& runner, const std::string& name) {
    return name == "daily" ? services(runner).dailyRewards() : services(runner).timedRewards();
}

} // namespace

// A handler reads its arguments by position, in the order of the parameter list, and the accessor
// must fit the kind of parameter: text() on an integer argument throws std::bad_variant_access.
// Change the list and the indices together.
void addServiceCommands(ScenarioCommands& commands) {
    // The first ad network, per ad unit; a shown ad is ended by the scenario.
    commands.add("ad-ready", {P::word("UNIT")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        services(r).ads().setReady(s.text(0), true);
    });
    commands.add("ad-not-ready", {P::word("UNIT")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        services(r).ads().setReady(s.text(0), false);
    });
    commands.add(
        "ad-load-fails", {P::word("UNIT"), P::text("MESSAGE")},
        [](ScenarioRunner& r, const ScenarioStep& s) { services(r).ads().failLoad(s.text(0), s.text(1)); });
    commands.add("ad-present-fails", {P::word("UNIT"), P::text("MESSAGE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     services(r).ads().failPresent(s.text(0), s.text(1));
                 });
    commands.add("ad-finish", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        endShown(r, services(r).ads().finishShown(), "ad");
    });
    commands.add("ad-skip", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        endShown(r, services(r).ads().skipShown(), "ad");
    });
    // The message may be left out. text(0) would throw on the absent argument, so has(0) picks the
    // failShown() overload without a message.
    commands.add("ad-fail", {P::text("MESSAGE").orNothing()}, [](ScenarioRunner& r, const ScenarioStep& s) {
        auto& ads = services(r).ads();
        endShown(r, s.has(0) ? ads.failShown(s.text(0)) : ads.failShown(), "ad");
    });

    // The second ad network, per placement.
    commands.add("placement-ready", {P::word("PLACEMENT")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        services(r).placements().setReady(s.text(0), true);
    });
    commands.add("placement-not-ready", {P::word("PLACEMENT")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        services(r).placements().setReady(s.text(0), false);
    });
    // Takes no placement name: it ends whichever video is on screen, and fails the scenario when
    // there is none.
    commands.add("placement-finish", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        endShown(r, services(r).placements().finishShown(), "placement video");
    });
    commands.add("placement-skip", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        endShown(r, services(r).placements().skipShown(), "placement video");
    });
    commands.add("placement-fail", {}, [](ScenarioRunner& r, const ScenarioStep&) {
        endShown(r, services(r).placements().failShown(), "placement video");
    });

    // The daily and timed reward facilities.
    const std::vector<std::string> facilities = {"daily", "timed"};
    commands.add(
        "reward-claim", {P::choice("FACILITY", facilities), P::integer("INDEX")},
        [](ScenarioRunner& r, const ScenarioStep& s) { facility(r, s.text(0)).claim(s.integer(1)); });
    commands.add(
        "reward-today", {P::choice("FACILITY", facilities), P::integer("DAY")},
        [](ScenarioRunner& r, const ScenarioStep& s) { facility(r, s.text(0)).setToday(s.integer(1)); });
    // `reward-set daily 2 coins 50` sets the daily reward at index 2 to 50 of "coins": argument 0
    // picks the facility, 1 is the index, and 2 and 3 form the reward.
    commands.add(
        "reward-set",
        {P::choice("FACILITY", facilities), P::integer("INDEX"), P::word("UNIT"), P::integer("AMOUNT")},
        [](ScenarioRunner& r, const ScenarioStep& s) {
            facility(r, s.text(0)).setReward(s.integer(1), {s.text(2), s.integer(3)});
        });

    commands.add("app-id", {P::word("IDENTIFIER")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        services(r).os().setApplicationIdentifier(s.text(0));
    });
    // Empties the services' log, so that what a later step finds there was written after this
    // point.
    commands.add("clear-calls", {},
                 [](ScenarioRunner& r, const ScenarioStep&) { services(r).log().clear(); });
}

} // namespace sitework
