// Scenario expectations: each compares what the game shows with what the scenario says and reports a mismatch
// as "FILE:LINE: expected ..., found ...".
#include "app/JsonMatch.h"
#include "app/ScenarioCalls.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace sitework {

namespace {

using P = ScenarioParam;

// Text from the game and from the scenario goes into messages through this, so that spaces and
// quotes in it can be seen. A line break comes out as an escape, which keeps the message on one
// line.
std::string jsonQuoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

// The index is the place of the optional TOLERANCE in the command's parameter list, for example 1
// after a single number, 2 after PATH and a number, 4 after PATH and three numbers. With a wrong
// index another parameter would be read as the tolerance.
double toleranceOf(const ScenarioStep& step, std::size_t i) {
    return step.has(i) ? static_cast<double>(step.number(i)) : defaultTolerance;
}

// Objects.

void expectActive(ScenarioRunner& runner, const ScenarioStep& step, bool self) {
    const sw::GameObject& object = runner.object(step.text(0));
    // Two commands share this check: expect-active passes false and asks about the hierarchy,
    // expect-active-self passes true and asks about the object itself. The message names which of
    // the two was read.
    const bool actual = self ? object.activeSelf() : object.activeInHierarchy();
    const char* what = self ? "active self" : "active in the hierarchy";
    runner.expect(actual == step.flag(1), fmt::format("{} {} {}", step.text(0), what, yesNo(step.flag(1))),
                  yesNo(actual));
}

void expectExists(ScenarioRunner& runner, const ScenarioStep& step, bool exists) {
    // findObject can answer null, and absence is a valid answer here. The checks that need the
    // object use runner.object, whose reference has no way to say that.
    const bool actual = runner.findObject(step.text(0)) != nullptr;
    runner.expect(actual == exists, fmt::format("{} {}", step.text(0), exists ? "to exist" : "not to exist"),
                  actual ? "it" : "none");
}

// The component of the type on the object at PATH; a destroyed (or never added) one is a failed expectation,
// reported as gone, and null.
const sw::Component* presentComponent(ScenarioRunner& runner, const ScenarioStep& step,
                                      const std::string& expected) {
    // Looks the type name up before the object is searched; the result itself is unused here.
    runner.type(step.text(1));
    const sw::Component* component = runner.object(step.text(0)).getComponent(step.text(1));
    // The mismatch is reported here with the caller's own expected text, so a caller that gets
    // null just stops and doesn't report a second time.
    if (!component) {
        runner.expect(false, expected, "no " + step.text(1) + " on it");
    }
    return component;
}

void expectComponent(ScenarioRunner& runner, const ScenarioStep& step) {
    // Matters most for "absent": without this lookup, null from getComponent would be all there is
    // to go on, and a name that fits no component would satisfy the expectation.
    runner.type(step.text(1));
    const bool actual = runner.object(step.text(0)).getComponent(step.text(1)) != nullptr;
    const bool wanted = step.text(2) == "present";
    runner.expect(actual == wanted, fmt::format("{} on {} {}", step.text(1), step.text(0), step.text(2)),
                  actual ? "present" : "absent");
}

void expectEnabled(ScenarioRunner& runner, const ScenarioStep& step) {
    const std::string expected =
        fmt::format("{}'s {} enabled {}", step.text(0), step.text(1), yesNo(step.flag(2)));
    const sw::Component* component = presentComponent(runner, step, expected);
    if (component) {
        runner.expect(component->enabled() == step.flag(2), expected, yesNo(component->enabled()));
    }
}

// An unknown field is a mistake in the scenario and goes to runner.fail, while a missing component
// or a different value is a failed expectation. Because the field is looked up before the
// component, a misspelt one is reported even when the component is gone.
void expectField(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::FieldInfo* field = runner.type(step.text(1)).field(step.text(2));
    if (!field) {
        runner.fail(step.text(1) + " has no field \"" + step.text(2) + "\"");
    }
    const std::string expected =
        fmt::format("{}'s {}.{} = {}", step.text(0), step.text(1), step.text(2), showJson(step.json(3)));
    const sw::Component* component = presentComponent(runner, step, expected);
    if (!component) {
        return;
    }
    // The registered field writes the live value out as JSON, so the comparison and the message
    // need no knowledge of the field's C++ type.
    const nlohmann::json actual = field->write(*component);
    runner.expect(jsonMatches(step.json(3), actual, toleranceOf(step, 4)), expected, showJson(actual));
}

// Like expectField without an object: the value belongs to the type, so there is no component that
// could be missing, and TOLERANCE sits at 3 instead of 4.
void expectStatic(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::StaticInfo* variable = runner.type(step.text(0)).staticVar(step.text(1));
    if (!variable) {
        runner.fail(step.text(0) + " has no static \"" + step.text(1) + "\"");
    }
    const nlohmann::json actual = variable->get();
    runner.expect(jsonMatches(step.json(2), actual, toleranceOf(step, 3)),
                  fmt::format("{}.{} = {}", step.text(0), step.text(1), showJson(step.json(2))),
                  showJson(actual));
}

// X Y Z [TOLERANCE] after the path, in metres (or the scale's unit).
void expectVector(ScenarioRunner& runner, const ScenarioStep& step, const std::string& what,
                  sw::Vec3 actual) {
    // Both sides are put in arrays so that one call compares the three axes and the message shows
    // them together. The tolerance is asked for as absolute: 0.5 means 0.5 in the unit of the
    // value, whether the coordinate is 1 or 1000.
    const nlohmann::json expected = {step.number(1), step.number(2), step.number(3)};
    const nlohmann::json found = {actual.x, actual.y, actual.z};
    runner.expect(jsonMatches(expected, found, toleranceOf(step, 4), ToleranceKind::Absolute),
                  fmt::format("{} {}", what, showJson(expected)), showJson(found));
}

// Euler angles name one rotation several ways ([180, 0, 180] is [0, 180, 0]), so the rotations are compared:
// the angle between them is within TOLERANCE degrees.
void expectRotation(ScenarioRunner& runner, const ScenarioStep& step, bool local) {
    const sw::Transform& transform = runner.object(step.text(0)).transform();
    const sw::Quat actual = local ? transform.localRotation() : transform.rotation();
    // For the message only; the comparison below works on the quaternions. A failure may therefore
    // show angles that look quite unlike the wanted ones although the turn between the two is
    // small.
    const sw::Vec3 degrees = actual.eulerAngles();
    const nlohmann::json expected = {step.number(1), step.number(2), step.number(3)};
    const sw::Quat wanted = sw::Quat::euler({step.number(1), step.number(2), step.number(3)});
    // The two rotations are reduced to the single angle between them, which is expected to be 0.
    // Wanted [0, 180, 0] and an object reporting [180, 0, 180] are 0 degrees apart and match,
    // while comparing number by number would find each axis 180 off.
    runner.expect(numbersMatch(0.0, sw::angle(wanted, actual), toleranceOf(step, 4), ToleranceKind::Absolute),
                  fmt::format("{}'s {}rotation {}", step.text(0), local ? "local " : "", showJson(expected)),
                  showJson({degrees.x, degrees.y, degrees.z}));
}

void expectLayer(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::GameObject& object = runner.object(step.text(0));
    const sw::LayerTable& layers = runner.host().registry().layers();
    // A name the layer table doesn't hold is a mistake in the scenario and stops here; without the
    // check it would look like an object on the wrong layer.
    if (!layers.find(step.text(1))) {
        runner.fail("no layer \"" + step.text(1) + "\"");
    }
    const std::string actual = layers.name(object.layer());
    runner.expect(actual == step.text(1),
                  fmt::format("{} on layer {}", step.text(0), jsonQuoted(step.text(1))), jsonQuoted(actual));
}

// Unlike a layer, the tag isn't checked against a table, so a misspelt TAG shows up as a plain
// mismatch with the object's real tag beside it.
void expectTag(ScenarioRunner& runner, const ScenarioStep& step) {
    const std::string& actual = runner.object(step.text(0)).tag();
    runner.expect(actual == step.text(1), fmt::format("{} tagged {}", step.text(0), jsonQuoted(step.text(1))),
                  jsonQuoted(actual));
}

// Widgets.

void expectFlag(ScenarioRunner& runner, const ScenarioStep& step, const char* what, bool actual) {
    // Serves commands with the parameters PATH and a boolean. The caller reads the state and
    // supplies the words that go between them, as in "Canvas/Go interactable true".
    runner.expect(actual == step.flag(1), fmt::format("{} {} {}", step.text(0), what, yesNo(step.flag(1))),
                  yesNo(actual));
}

void expectText(ScenarioRunner& runner, const ScenarioStep& step) {
    const std::string& actual = runner.engineComponent<sw::Text>(step.text(0), "Text").text();
    runner.expect(actual == step.text(1), step.text(0) + " to read " + jsonQuoted(step.text(1)),
                  jsonQuoted(actual));
}

// Serves commands with the parameters PATH, a number and an optional TOLERANCE, so the places 1
// and 2 are fixed here. The tolerance is of the default kind of jsonMatches; a check that needs an
// absolute one, such as expect-speed, calls numbersMatch itself.
void expectObjectNumber(ScenarioRunner& runner, const ScenarioStep& step, const char* what, float actual) {
    runner.expect(jsonMatches(step.number(1), actual, toleranceOf(step, 2)),
                  fmt::format("{}'s {} {}", step.text(0), what, showJson(step.number(1))), showJson(actual));
}

// Settings, scenes, time.

// What a key holds, in words: "5", "2.5 (a float)", "no such key".
std::string settingText(const sw::SettingsStore& store, const std::string& key) {
    if (!store.hasKey(key)) {
        return "no such key";
    }
    // Finds the kind of the value by asking twice with different fallbacks. A stored 5 gives 5
    // both times, so it is a whole number. For a stored 2.5 the code relies on getInt giving the
    // fallback, so INT_MIN and INT_MAX come back and differ.
    if (store.getInt(key, INT_MIN) == store.getInt(key, INT_MAX)) {
        return std::to_string(store.getInt(key));
    }
    return showJson(store.getFloat(key)) + " (a float)";
}

// The double question of settingText as a yes or no. A missing key gives false, just as a float
// does, so a caller that wants a float has to ask hasKey as well.
bool holdsInt(const sw::SettingsStore& store, const std::string& key) {
    return store.hasKey(key) && store.getInt(key, INT_MIN) == store.getInt(key, INT_MAX);
}

void expectSettingInt(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::SettingsStore& store = runner.world().settings();
    const std::string& key = step.text(0);
    // getInt is compared only after holdsInt has said yes, so a missing key can't pass through a
    // fallback value: with 0 expected and no key stored, the check fails and the message reads "no
    // such key".
    runner.expect(holdsInt(store, key) && store.getInt(key) == step.integer(1),
                  fmt::format("setting {} = {}", key, step.integer(1)), settingText(store, key));
}

void expectSettingFloat(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::SettingsStore& store = runner.world().settings();
    const std::string& key = step.text(0);
    // The kind of the value is part of the expectation. A key holding the whole number 5 fails
    // here even when 5 is expected, and the found side then reads "5" without "(a float)".
    const bool isFloat = store.hasKey(key) && !holdsInt(store, key);
    runner.expect(isFloat && jsonMatches(step.number(1), store.getFloat(key), toleranceOf(step, 2)),
                  fmt::format("setting {} = {} (a float)", key, showJson(step.number(1))),
                  settingText(store, key));
}

void expectNoSetting(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::SettingsStore& store = runner.world().settings();
    runner.expect(!store.hasKey(step.text(0)), "no setting " + step.text(0),
                  settingText(store, step.text(0)));
}

void expectScene(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::Scene* active = runner.world().scenes().activeScene();
    const std::string actual = active ? jsonQuoted(active->name()) : "none";
    runner.expect(active && active->name() == step.text(0), "active scene " + jsonQuoted(step.text(0)),
                  actual);
}

void expectLoaded(ScenarioRunner& runner, const ScenarioStep& step, bool loaded) {
    // The list is for the message alone; sceneByName decides. A failed expect-loaded thus shows
    // which scenes are there instead.
    std::string names;
    for (const auto& scene : runner.world().scenes().loadedScenes()) {
        names += (names.empty() ? "" : ", ") + jsonQuoted(scene->name());
    }
    const bool actual = runner.world().scenes().sceneByName(step.text(0)) != nullptr;
    runner.expect(actual == loaded,
                  fmt::format("scene {} {}loaded", jsonQuoted(step.text(0)), loaded ? "" : "not "),
                  "loaded scenes " + (names.empty() ? "none" : names));
}

// For values of the world and not of an object, so the caller supplies the whole description. The
// actual value is compared as a double and narrowed to float for the message alone, which gives it
// the precision of the expected number beside it.
void expectNumber(ScenarioRunner& runner, const std::string& what, float expected, double actual,
                  double tolerance) {
    runner.expect(jsonMatches(expected, actual, tolerance), what + " " + showJson(expected),
                  showJson(static_cast<float>(actual)));
}

// Engine state the game drives: animations, effects, vehicles.

void expectAnimatorBool(ScenarioRunner& runner, const ScenarioStep& step) {
    const bool actual = runner.engineComponent<sw::Animator>(step.text(0), "Animator").getBool(step.text(1));
    runner.expect(actual == step.flag(2),
                  fmt::format("{}'s animator {} {}", step.text(0), step.text(1), yesNo(step.flag(2))),
                  yesNo(actual));
}

void expectAnimatorState(ScenarioRunner& runner, const ScenarioStep& step) {
    // LAYER may be left out, which means layer 0, and the message names the layer in either case.
    // An empty state name is shown as "nothing".
    const int layer = step.has(2) ? step.integer(2) : 0;
    const std::string actual = runner.engineComponent<sw::Animator>(step.text(0), "Animator").state(layer);
    runner.expect(
        actual == step.text(1),
        fmt::format("{}'s animator playing {} on layer {}", step.text(0), jsonQuoted(step.text(1)), layer),
        actual.empty() ? "nothing" : jsonQuoted(actual));
}

void expectCameraTarget(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::GameObject& target =
        runner.engineComponent<sw::VehicleController>(step.text(0), "VehicleController").cameraTarget();
    const sw::GameObject& wanted = runner.object(step.text(1));
    // The addresses are compared and not the paths, because several objects can share one path, as
    // expect-count allows for. The check passes for that very object alone.
    runner.expect(&target == &wanted, fmt::format("{}'s camera target {}", step.text(0), wanted.path()),
                  target.path());
}

// What an operation answers: an operation of the live instance of TYPE, or a static one.
void expectResult(ScenarioRunner& runner, const ScenarioStep& step) {
    // The line gives the arguments and the answer in one list, the answer last. "expect-result
    // TYPE OPERATION 2 10" gives [2, 10]: 10 is taken as the expected answer and [2] is left as
    // the arguments. The parameter isn't optional, so there is at least one value for back() to
    // return.
    nlohmann::json args = step.json(2);
    const nlohmann::json expected = args.back();
    args.erase(args.size() - 1);
    const sw::TypeInfo* type = runner.host().registry().find(step.text(0));
    ScenarioCalls calls(runner);
    nlohmann::json actual;
    // An operation registered on the component type goes first. The static path is taken when
    // there is no such type or no such operation on it, so a name registered both ways is called
    // on the instance.
    if (type && type->operation(step.text(1))) {
        if (args.size() > 1) {
            runner.fail(step.text(0) + "." + step.text(1) + " takes at most one argument");
        }
        // Left as constructed when the line gives no argument. Otherwise a whole number stays an
        // int, and choosing the form that fits it is left to ScenarioCalls.
        sw::OpArg arg;
        if (!args.empty()) {
            arg = args[0].is_string()           ? sw::OpArg(args[0].get<std::string>())
                  : args[0].is_number_integer() ? sw::OpArg(args[0].get<int>())
                                                : sw::OpArg(args[0].get<float>());
        }
        actual = calls.result(runner.instance(step.text(0)), step.text(1), arg);
    } else {
        // Asked before the call, so that an operation without an answer isn't run at all.
        // Otherwise callStatic would run it and return null, which would then be compared with the
        // expected value.
        if (!calls.staticOperation(step.text(0), step.text(1)).answers) {
            runner.fail(step.text(0) + "." + step.text(1) + " gives no answer to expect");
        }
        actual = calls.callStatic(step.text(0), step.text(1), args);
    }
    const std::string call = args.empty() ? "" : " " + showJson(args);
    runner.expect(jsonMatches(expected, actual),
                  fmt::format("{}.{}{} to answer {}", step.text(0), step.text(1), call, showJson(expected)),
                  showJson(actual));
}

// Sound.

sw::AudioSource& source(ScenarioRunner& runner, const ScenarioStep& step) {
    return runner.engineComponent<sw::AudioSource>(step.text(0), "AudioSource");
}

void expectPlaying(ScenarioRunner& runner, const ScenarioStep& step) {
    const bool actual = source(runner, step).isPlaying();
    runner.expect(actual == step.flag(1), fmt::format("{} playing {}", step.text(0), yesNo(step.flag(1))),
                  yesNo(actual));
}

void expectClip(ScenarioRunner& runner, const ScenarioStep& step) {
    const sw::AudioClip& clip = source(runner, step).clip();
    // Clips are compared by name. A source without one shows "no clip" instead of an empty pair of
    // quotes.
    runner.expect(clip.name == step.text(1),
                  fmt::format("{}'s clip {}", step.text(0), jsonQuoted(step.text(1))),
                  clip.empty() ? "no clip" : jsonQuoted(clip.name));
}

void expectOneShots(ScenarioRunner& runner, const ScenarioStep& step) {
    // Counts from the mark that mark-sounds takes, for one source and one clip name, so a scenario
    // marks first, then triggers the sounds, then counts. The number has to be exact: 2 expected
    // and 3 played fails.
    const int actual = runner.soundMark().since(source(runner, step), step.text(1));
    runner.expect(
        actual == step.integer(2),
        fmt::format("{} one-shots of {} from {}", step.integer(2), jsonQuoted(step.text(1)), step.text(0)),
        std::to_string(actual));
}

// The debug log and the service calls.

bool lineMatches(const std::string& line, const std::string& text, bool contains) {
    // Decides what "contains" means, for the debug log and the service calls alike. Without it the
    // whole line has to equal the text; both ways are case-sensitive.
    return contains ? line.find(text) != std::string::npos : line == text;
}

std::string logLineText(const sw::Log::Line* line) {
    return line ? jsonQuoted(line->text) : "none";
}

// Gives the first match in the order of the log, or null. The pointer leads into the log's own
// lines, so it is to be used before anything more is logged.
const sw::Log::Line* findLogLine(ScenarioRunner& runner, const std::string& text, bool contains) {
    const auto& lines = runner.world().log().lines();
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const sw::Log::Line& line) { return lineMatches(line.text, text, contains); });
    return it == lines.end() ? nullptr : &*it;
}

void expectLog(ScenarioRunner& runner, const ScenarioStep& step, bool present) {
    // "contains" is an optional keyword that reads as a flag. It keeps its place when left out, so
    // the text is at 1 in either case.
    const bool contains = step.flag(0);
    const std::string& text = step.text(1);
    const sw::Log::Line* found = findLogLine(runner, text, contains);
    const auto& lines = runner.world().log().lines();
    const std::string wanted = fmt::format("{} log line {}{}", present ? "a" : "no",
                                           contains ? "containing " : "", jsonQuoted(text));
    // The found side differs by direction. A missing line is explained by how many lines there are
    // and what the last one says, with the empty log kept apart because back() needs a line. An
    // unwanted line is explained by showing it.
    if (present) {
        runner.expect(found != nullptr, wanted,
                      lines.empty() ? "an empty log"
                                    : fmt::format("none among {} lines (the last: {})", lines.size(),
                                                  logLineText(&lines.back())));
    } else {
        runner.expect(found == nullptr, wanted, logLineText(found));
    }
}

// Comes with its article, so that it fits both sides of a message: the level before the text as
// expected, and the text "as an error" as found. A level besides the two named reads as info.
const char* levelWord(sw::Log::Level level) {
    switch (level) {
    case sw::Log::Level::Error:
        return "an error";
    case sw::Log::Level::Warning:
        return "a warning";
    default:
        return "info";
    }
}

// A line of the given level is TEXT (or contains it); a matching line of another level is named as such.
void expectLogLevel(ScenarioRunner& runner, const ScenarioStep& step, sw::Log::Level level) {
    const bool contains = step.flag(0);
    const std::string& text = step.text(1);
    const auto& lines = runner.world().log().lines();
    const auto matches = [&](const sw::Log::Line& line) { return lineMatches(line.text, text, contains); };
    // Goes on past a matching line of another level: when a text is logged as info and later as an
    // error, expect-error holds.
    const bool held = std::any_of(lines.begin(), lines.end(), [&](const sw::Log::Line& line) {
        return line.level == level && matches(line);
    });
    // Ignores the level and serves the message alone. When held is false, a match found here must
    // have another level, so a warning where an error was expected is shown with "as a warning"
    // after it.
    const auto other = std::find_if(lines.begin(), lines.end(), matches);
    const std::string found =
        other != lines.end()
            ? fmt::format("{} as {}", jsonQuoted(other->text), levelWord(other->level))
            : (lines.empty() ? "an empty log" : fmt::format("none among {} lines", lines.size()));
    runner.expect(held,
                  fmt::format("{} {}{}", levelWord(level), contains ? "containing " : "", jsonQuoted(text)),
                  found);
}

// Searches the log from its start and not from the last check. An error logged early therefore
// fails a later expect-no-errors too, as long as the line is still in the log.
void expectNoErrors(ScenarioRunner& runner, const ScenarioStep&) {
    const auto& lines = runner.world().log().lines();
    auto it = std::find_if(lines.begin(), lines.end(),
                           [](const sw::Log::Line& line) { return line.level == sw::Log::Level::Error; });
    runner.expect(it == lines.end(), "no error in the log",
                  "error " + logLineText(it == lines.end() ? nullptr : &*it));
}

void expectCall(ScenarioRunner& runner, const ScenarioStep& step) {
    const bool contains = step.flag(0);
    const std::string& text = step.text(1);
    const auto& lines = runner.host().services().log().lines();
    const auto count =
        static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return lineMatches(line, text, contains);
        }));
    const std::string call =
        fmt::format("the service call {}{}", contains ? "containing " : "", jsonQuoted(text));
    // With COUNT the number must be exact, and 0 is a valid one: it states that the log holds no
    // such call. Without COUNT one call is enough, and further ones don't matter.
    if (step.has(2)) {
        runner.expect(count == step.integer(2), fmt::format("{} {} times", call, step.integer(2)),
                      fmt::format("{} times", count));
    } else {
        runner.expect(count > 0, call,
                      lines.empty() ? "no calls at all"
                                    : fmt::format("none among {} calls (the last: {})", lines.size(),
                                                  jsonQuoted(lines.back())));
    }
}

} // namespace

// Ties the command names to their parameters and checks. The checks read parameters by place:
// step.text(0) is PATH because PATH comes first in the list. Moving or inserting a parameter means
// changing the places in the check, the one given to toleranceOf included. A name used twice makes
// add throw.
void addExpectCommands(ScenarioCommands& commands) {
    commands.add("expect-active", {P::word("PATH"), P::boolean("ACTIVE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectActive(r, s, false); });
    commands.add("expect-active-self", {P::word("PATH"), P::boolean("ACTIVE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectActive(r, s, true); });
    commands.add("expect-exists", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectExists(r, s, true); });
    commands.add("expect-missing", {P::word("PATH")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectExists(r, s, false); });
    commands.add(
        "expect-count", {P::word("PATH"), P::integer("N")}, [](ScenarioRunner& r, const ScenarioStep& s) {
            const int actual = r.countObjects(s.text(0));
            r.expect(actual == s.integer(1), fmt::format("{} objects at {}", s.integer(1), s.text(0)),
                     std::to_string(actual));
        });
    commands.add("expect-enabled", {P::word("PATH"), P::word("TYPE"), P::boolean("ENABLED")}, expectEnabled);
    commands.add("expect-field",
                 {P::word("PATH"), P::word("TYPE"), P::word("FIELD"), P::json("VALUE"),
                  P::number("TOLERANCE").orNothing()},
                 expectField);
    commands.add("expect-static",
                 {P::word("TYPE"), P::word("NAME"), P::json("VALUE"), P::number("TOLERANCE").orNothing()},
                 expectStatic);
    commands.add("expect-layer", {P::word("PATH"), P::word("LAYER")}, expectLayer);
    commands.add("expect-tag", {P::word("PATH"), P::word("TAG")}, expectTag);
    const std::vector<P> angles = {P::word("PATH"), P::number("RX"), P::number("RY"), P::number("RZ"),
                                   P::number("TOLERANCE").orNothing()};
    commands.add("expect-rotation", angles,
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectRotation(r, s, false); });
    commands.add("expect-local-rotation", angles,
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectRotation(r, s, true); });
    // Shared by the commands that expectVector handles, which reads X, Y and Z at 1 to 3 and the
    // tolerance at 4. add takes the list by value, so each command has its own copy.
    const std::vector<P> vector = {P::word("PATH"), P::number("X"), P::number("Y"), P::number("Z"),
                                   P::number("TOLERANCE").orNothing()};
    commands.add("expect-position", vector, [](ScenarioRunner& r, const ScenarioStep& s) {
        expectVector(r, s, s.text(0) + " at", r.object(s.text(0)).transform().position());
    });
    commands.add("expect-forward", vector, [](ScenarioRunner& r, const ScenarioStep& s) {
        expectVector(r, s, s.text(0) + "'s forward", r.object(s.text(0)).transform().forward());
    });
    commands.add("expect-scale", vector, [](ScenarioRunner& r, const ScenarioStep& s) {
        expectVector(r, s, s.text(0) + "'s scale", r.object(s.text(0)).transform().localScale());
    });
    commands.add("expect-world-scale", vector, [](ScenarioRunner& r, const ScenarioStep& s) {
        expectVector(r, s, s.text(0) + "'s world scale", r.object(s.text(0)).transform().lossyScale());
    });

    commands.add("expect-text", {P::word("PATH"), P::text("TEXT")}, expectText);
    commands.add("expect-fill", {P::word("PATH"), P::number("AMOUNT"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectObjectNumber(r, s, "fill",
                                        r.engineComponent<sw::Image>(s.text(0), "Image").fillAmount());
                 });
    commands.add("expect-slider", {P::word("PATH"), P::number("VALUE"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectObjectNumber(r, s, "value",
                                        r.engineComponent<sw::Slider>(s.text(0), "Slider").value());
                 });
    commands.add("expect-interactable", {P::word("PATH"), P::boolean("INTERACTABLE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectFlag(r, s, "interactable",
                                r.engineComponent<sw::Button>(s.text(0), "Button").interactable());
                 });
    commands.add("expect-pressed", {P::word("PATH"), P::boolean("PRESSED")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectFlag(r, s, "pressed",
                                r.engineComponent<sw::Button>(s.text(0), "Button").pressed());
                 });

    commands.add("expect-setting-int", {P::word("KEY"), P::integer("VALUE")}, expectSettingInt);
    commands.add("expect-setting-float",
                 {P::word("KEY"), P::number("VALUE"), P::number("TOLERANCE").orNothing()},
                 expectSettingFloat);
    commands.add("expect-no-setting", {P::word("KEY")}, expectNoSetting);

    commands.add("expect-scene", {P::word("SCENE")}, expectScene);
    commands.add("expect-loaded", {P::word("SCENE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectLoaded(r, s, true); });
    commands.add("expect-not-loaded", {P::word("SCENE")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectLoaded(r, s, false); });
    commands.add("expect-timescale", {P::number("SCALE"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectNumber(r, "time scale", s.number(0), r.world().time().scale(), toleranceOf(s, 1));
                 });
    commands.add("expect-time", {P::number("SECONDS"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectNumber(r, "game time", s.number(0), r.world().time().time(), toleranceOf(s, 1));
                 });
    commands.add("expect-frame", {P::integer("N")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        const auto frame = r.world().time().frameCount();
        // The parameter is signed, but the counter is compared as an unsigned 64-bit number. A
        // negative N turns into a huge one, -1 into 18446744073709551615.
        r.expect(frame == static_cast<std::uint64_t>(s.integer(0)), fmt::format("frame {}", s.integer(0)),
                 std::to_string(frame));
    });

    commands.add("expect-component",
                 {P::word("PATH"), P::word("TYPE"), P::choice("STATE", {"present", "absent"})},
                 expectComponent);
    commands.add("expect-quality", {P::integer("LEVEL")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        const int actual = r.world().qualityLevel();
        r.expect(actual == s.integer(0), fmt::format("quality level {}", s.integer(0)),
                 std::to_string(actual));
    });
    commands.add("expect-animator-bool", {P::word("PATH"), P::word("PARAMETER"), P::boolean("VALUE")},
                 expectAnimatorBool);
    commands.add("expect-animator-state",
                 {P::word("PATH"), P::word("STATE"), P::integer("LAYER").orNothing()}, expectAnimatorState);
    commands.add(
        "expect-animator-time", {P::word("PATH"), P::number("TIME"), P::number("TOLERANCE").orNothing()},
        [](ScenarioRunner& r, const ScenarioStep& s) {
            expectObjectNumber(r, s, "normalised animation time",
                               r.engineComponent<sw::Animator>(s.text(0), "Animator").normalizedTime());
        });
    commands.add("expect-particles", {P::word("PATH"), P::boolean("PLAYING")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectFlag(
                         r, s, "particles playing",
                         r.engineComponent<sw::ParticleSystem>(s.text(0), "ParticleSystem").isPlaying());
                 });
    commands.add("expect-trail", {P::word("PATH"), P::boolean("EMITTING")},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectFlag(r, s, "trail emitting",
                                r.engineComponent<sw::TrailRenderer>(s.text(0), "TrailRenderer").emitting());
                 });
    commands.add("expect-speed", {P::word("PATH"), P::number("KMH"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     const auto& vehicle =
                         r.engineComponent<sw::VehicleController>(s.text(0), "VehicleController");
                     // Compared here and not through expectObjectNumber, because the tolerance is
                     // absolute: 2 allows 2 km/h at a speed of 10 and of 100 alike. The unit is
                     // put on both sides of the message.
                     r.expect(numbersMatch(s.number(1), vehicle.currentSpeed(), toleranceOf(s, 2),
                                           ToleranceKind::Absolute),
                              fmt::format("{}'s speed {} km/h", s.text(0), showJson(s.number(1))),
                              showJson(vehicle.currentSpeed()) + " km/h");
                 });
    commands.add("expect-camera-target", {P::word("PATH"), P::word("TARGET")}, expectCameraTarget);

    // The label stands for one parameter that takes the remaining words, so nothing can follow it
    // in the list; expectResult splits off the last word as the answer.
    commands.add("expect-result", {P::word("TYPE"), P::word("OPERATION"), P::values("[ARG...] VALUE")},
                 expectResult);

    // Sets the mark and checks nothing. The sounds that expect-one-shots is to count have to come
    // after it.
    commands.add("mark-sounds", {},
                 [](ScenarioRunner& r, const ScenarioStep&) { r.soundMark().take(r.world()); });
    commands.add("expect-playing", {P::word("PATH"), P::boolean("PLAYING")}, expectPlaying);
    commands.add("expect-clip", {P::word("PATH"), P::word("CLIP")}, expectClip);
    commands.add("expect-one-shots", {P::word("PATH"), P::word("CLIP"), P::integer("COUNT")}, expectOneShots);
    commands.add("expect-volume", {P::word("PATH"), P::number("VOLUME"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectObjectNumber(r, s, "volume", source(r, s).volume());
                 });
    commands.add("expect-sound-time",
                 {P::word("PATH"), P::number("SECONDS"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectObjectNumber(r, s, "playing time", source(r, s).time());
                 });
    // The volume belongs to the world's audio and not to a source, so there is no PATH: the number
    // is at 0 and the tolerance at 1.
    commands.add("expect-listener-volume", {P::number("VOLUME"), P::number("TOLERANCE").orNothing()},
                 [](ScenarioRunner& r, const ScenarioStep& s) {
                     expectNumber(r, "listener volume", s.number(0), r.world().audio().listenerVolume,
                                  toleranceOf(s, 1));
                 });

    commands.add("expect-physics-steps", {P::integer("N")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        const auto steps = r.world().time().fixedStepCount();
        r.expect(steps == static_cast<std::uint64_t>(s.integer(0)),
                 fmt::format("{} physics steps", s.integer(0)), std::to_string(steps));
    });

    commands.add("expect-log", {P::keyword("contains"), P::text("TEXT")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectLog(r, s, true); });
    commands.add("expect-no-log", {P::keyword("contains"), P::text("TEXT")},
                 [](ScenarioRunner& r, const ScenarioStep& s) { expectLog(r, s, false); });
    commands.add("expect-no-errors", {}, expectNoErrors);
    commands.add(
        "expect-error", {P::keyword("contains"), P::text("TEXT")},
        [](ScenarioRunner& r, const ScenarioStep& s) { expectLogLevel(r, s, sw::Log::Level::Error); });
    commands.add(
        "expect-warning", {P::keyword("contains"), P::text("TEXT")},
        [](ScenarioRunner& r, const ScenarioStep& s) { expectLogLevel(r, s, sw::Log::Level::Warning); });
    commands.add("expect-call", {P::keyword("contains"), P::text("LINE"), P::integer("COUNT").orNothing()},
                 expectCall);
    // Reads the request kept by the operating system service, so it can be checked while the
    // scenario is still running.
    commands.add("expect-quit", {P::boolean("REQUESTED")}, [](ScenarioRunner& r, const ScenarioStep& s) {
        const bool actual = r.host().services().os().quitRequested();
        r.expect(actual == s.flag(0), "quit requested " + yesNo(s.flag(0)), yesNo(actual));
    });
}

} // namespace sitework
