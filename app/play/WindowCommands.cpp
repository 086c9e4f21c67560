/*
 * Plays scenario steps through the live window. windowCommands() starts from the standard command
 * set, swaps the handlers of the steps that pass time or act as the player, and adds commands that
 * act on or check the picture, the ads and the sound. The mouse handlers look up a rectangle, push
 * events at a point and settle the session after each one, so the window has taken it before the
 * next follows. A step that cannot be carried out goes to the runner's fail(), a comparison to its
 * expect().
 */
#include "app/play/WindowCommands.h"

#include "app/play/PlaySession.h"
#include "app/ScenarioRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace sitework {

namespace {

using P = ScenarioParam;

// Callers get a reference and no null to check, which counts on fail() not returning: the pointer
// is dereferenced right after it.
const sw::ScreenRect& onScreen(ScenarioRunner& runner, PlaySession& session, const std::string& path) {
    const sw::ScreenRect* rect = session.window().widgets().rectOf(runner.object(path));
    if (!rect) {
        runner.fail(path + " is not on screen");
    }
    return *rect;
}

// Zero is allowed and passes straight on; only a negative count is refused.
void advance(ScenarioRunner& runner, PlaySession& session, int frames) {
    if (frames < 0) {
        runner.fail("cannot go back in time");
    }
    session.frames(frames);
}

// Rounds to whole frames, but a positive time runs at least one. At 60 frames a second 0.5 s gives
// 30 frames, and 0.001 s rounds to 0 and is raised to 1. A time of -1 s becomes -60 and is refused
// by advance().
void seconds(ScenarioRunner& runner, PlaySession& session, float seconds) {
    const double frames = std::round(seconds / runner.world().time().frameTime());
    // Checked while the count is still a double, as a very long time would not fit the int it is
    // cast to below.
    if (frames > 1e7) {
        runner.fail(fmt::format("{} s are too many frames", seconds));
    }
    advance(runner, session,
            seconds > 0.0f ? std::max(static_cast<int>(frames), 1) : static_cast<int>(frames));
}

// Button down and button up are settled one by one, so the window sees a press and then a release
// at the same point, with no game frame run between them.
void clickAt(PlaySession& session, sw::Vec2 at) {
    session.window().pushMouseButton(at, true);
    session.settle();
    session.window().pushMouseButton(at, false);
    session.settle();
}

void click(ScenarioRunner& runner, PlaySession& session, const std::string& path) {
    clickAt(session, onScreen(runner, session, path).centre());
}

// The ad stand-in's button as a player clicks it.
void clickAd(ScenarioRunner& runner, PlaySession& session, const std::string& label) {
    sw::AdStandIn* ads = session.window().ads();
    const std::optional<sw::ScreenRect> rect = ads ? ads->buttonRect(label) : std::nullopt;
    if (!rect) {
        runner.fail("no ad button \"" + label + "\" on screen");
    }
    clickAt(session, rect->centre());
}

void expectAd(ScenarioRunner& runner, PlaySession& session, const std::string& title) {
    sw::AdStandIn* ads = session.window().ads();
    const std::string shown = ads && ads->shown() ? ads->title() : "none";
    runner.expect(shown == title, "ad on screen \"" + title + "\"", "\"" + shown + "\"");
}

// Leaves the mouse button down, so the widget stays held over the following steps until a release
// lets go.
void press(ScenarioRunner& runner, PlaySession& session, const std::string& path) {
    session.window().pushMouseButton(onScreen(runner, session, path).centre(), true);
    session.settle();
}

// The mouse lets go away from the button, so the release is no tap, as `release` is none headless (a tap is
// `click`). A button hidden while held has let go already, and the mouse goes up all the same.
void release(ScenarioRunner& runner, PlaySession& session, const std::string& path) {
    // Called only for its check that the path names a Button; the result is not used. The button's
    // rectangle is not asked for, since a hidden one may have none.
    runner.engineComponent<sw::Button>(path, "Button");
    session.window().pushMouseButton({-1.0f, -1.0f}, false);
    session.settle();
}

// Grabs the handle where it is and drags it to where the value sits on the track.
void drag(ScenarioRunner& runner, PlaySession& session, const std::string& path, float value) {
    const sw::Slider& slider = runner.engineComponent<sw::Slider>(path, "Slider");
    const sw::ScreenRect rect = onScreen(runner, session, path);
    const float range = slider.maxValue() - slider.minValue();
    // Maps a value to a point on the track, held within its ends. A slider whose minimum equals
    // its maximum has no range to divide by, so it maps to the left edge.
    auto along = [&](float v) {
        const float part = range > 0 ? std::clamp((v - slider.minValue()) / range, 0.0f, 1.0f) : 0.0f;
        return sw::Vec2{rect.x + part * rect.width, rect.centre().y};
    };
    // On whole pixels, as a mouse is: the grab on the track, and the drag's end on the pixel the value is
    // read from, or past the end of the track for an end stop, so a recorded drag comes out as it was.
    const float first = std::ceil(rect.x), last = std::floor(rect.x + rect.width) - 1;
    // The grab must land on the track itself. For a track from x 100 with width 200, first is 100
    // and last 299, so a handle at the maximum, computed at 300, is grabbed at 299.
    const sw::Vec2 grab{std::clamp(std::round(along(slider.value()).x), first, last), rect.centre().y};
    // Not clamped, unlike the part inside along(), so that a value at or beyond either end can be
    // told apart below.
    const float part = range > 0 ? (value - slider.minValue()) / range : 0.0f;
    // On the same track with values 0 to 10, a value of 7.5 ends at 250, 0 ends at 99 and 10 ends
    // at 301.
    const float end = part <= 0 ? first - 1 : part >= 1 ? last + 2 : std::round(along(value).x);
    const sw::Vec2 to{end, rect.centre().y};
    session.window().pushMouseButton(grab, true);
    session.settle();
    session.window().pushMouseMove(to);
    session.settle();
    session.window().pushMouseButton(to, false);
    session.settle();
}

// In the window the stand-in plays a video to its end on its own; the step that ends it then finds it ended.
void endPlayedOut(ScenarioRunner& runner, PlaySession& session, const ScenarioHandler& standard,
                  const ScenarioStep& step, bool placement) {
    sw::AdStandIn* ads = session.window().ads();
    // When takePlayedOut() answers true the step is done and the standard handler must not run, as
    // the ad it would end is already over.
    if (!(ads && ads->takePlayedOut(placement))) {
        standard(runner, step);
    }
}

// The key has already been sent when this runs: known is the answer of the session call made in
// the argument list, and false becomes a failed step.
void key(ScenarioRunner& runner, bool known, const std::string& name) {
    if (!known) {
        runner.fail("no key \"" + name + "\" on the keyboard");
    }
}

void windowEvent(ScenarioRunner& runner, PlaySession& session, const std::string& name) {
    if (!session.windowEvent(name)) {
        runner.fail("no window event \"" + name + "\" (close, focus-lost, focus-gained, minimise, restore)");
    }
    // A close that was recognised must also have ended the session, so a scenario cannot go on in
    // a window it believes closed.
    if (name == "close" && session.open()) {
        runner.fail("the window stayed open after its close");
    }
}

void expectPixel(ScenarioRunner& runner, PlaySession& session, const ScenarioStep& step) {
    const int x = step.integer(0), y = step.integer(1);
    // Tested before the pixel is read, so session.pixel() gets only coordinates inside the window.
    if (x < 0 || y < 0 || x >= session.window().width() || y >= session.window().height()) {
        runner.fail(fmt::format("pixel ({}, {}) is outside the window", x, y));
    }
    const int tolerance = step.has(5) ? step.integer(5) : 8;
    const std::array<int, 3> want{step.integer(2), step.integer(3), step.integer(4)};
    const std::array<int, 3> got = session.pixel(x, y);
    bool held = true;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each channel is compared on its own. With the default tolerance of 8, a wanted 100
        // accepts 92 to 108, and one channel outside its range fails the whole pixel.
        held = held && std::abs(got[i] - want[i]) <= tolerance;
    }
    runner.expect(
        held,
        fmt::format("pixel ({}, {}) within {} of ({}, {}, {})", x, y, tolerance, want[0], want[1], want[2]),
        fmt::format("({}, {}, {})", got[0], got[1], got[2]));
}

} // namespace

// The handlers keep a pointer to the session, so it must outlive the returned commands.
ScenarioCommands windowCommands(PlaySession& session) {
    PlaySession* s = &session;
    const ScenarioCommands standard = ScenarioCommands::standard();
    // The reference to standard is used only while the table is built. The returned handler holds
    // its own copy of the standard run function, so it stays valid after this function returns.
    // Both names passed in must exist in the standard set, because the result of find() is
    // dereferenced unchecked.
    auto endOf = [s, &standard](const std::string& name, bool placement) -> ScenarioHandler {
        return [s, run = standard.find(name)->run, placement](ScenarioRunner& r, const ScenarioStep& step) {
            endPlayedOut(r, *s, run, step, placement);
        };
    };
    const std::map<std::string, ScenarioHandler> played = {
        {"ad-finish", endOf("ad-finish", false)},
        {"placement-finish", endOf("placement-finish", true)},
        {"frames", [s](ScenarioRunner& r, const ScenarioStep& step) { advance(r, *s, step.integer(0)); }},
        {"seconds", [s](ScenarioRunner& r, const ScenarioStep& step) { seconds(r, *s, step.number(0)); }},
        {"click", [s](ScenarioRunner& r, const ScenarioStep& step) { click(r, *s, step.text(0)); }},
        {"press", [s](ScenarioRunner& r, const ScenarioStep& step) { press(r, *s, step.text(0)); }},
        {"release", [s](ScenarioRunner& r, const ScenarioStep& step) { release(r, *s, step.text(0)); }},
        {"slider",
         [s](ScenarioRunner& r, const ScenarioStep& step) { drag(r, *s, step.text(0), step.number(1)); }},
        {"tap-key",
         [s](ScenarioRunner& r, const ScenarioStep& step) { key(r, s->tapKey(step.text(0)), step.text(0)); }},
        {"hold-key", [s](ScenarioRunner& r,
                         const ScenarioStep& step) { key(r, s->holdKey(step.text(0)), step.text(0)); }},
        {"release-key", [s](ScenarioRunner& r,
                            const ScenarioStep& step) { key(r, s->releaseKey(step.text(0)), step.text(0)); }},
    };
    ScenarioCommands commands;
    // Names and parameters are taken over unchanged, so a step reads the same in both sets and
    // only its handler differs. An entry in played takes effect only if the standard set has a
    // command of that name.
    for (const ScenarioCommand& command : standard.all()) {
        const auto windowed = played.find(command.name);
        commands.add(command.name, command.params, windowed == played.end() ? command.run : windowed->second);
    }

    commands.add("screenshot", {P::word("FILE")},
                 [s](ScenarioRunner&, const ScenarioStep& step) { s->screenshot(step.text(0)); });
    commands.add("window-event", {P::word("EVENT")},
                 [s](ScenarioRunner& r, const ScenarioStep& step) { windowEvent(r, *s, step.text(0)); });
    // TOLERANCE is the sixth parameter and may be left out, which expectPixel() finds out through
    // step.has(5).
    commands.add("expect-pixel",
                 {P::integer("X"), P::integer("Y"), P::integer("R"), P::integer("G"), P::integer("B"),
                  P::integer("TOLERANCE").orNothing()},
                 [s](ScenarioRunner& r, const ScenarioStep& step) { expectPixel(r, *s, step); });
    // Where a widget is drawn, in window pixels: for a driver outside the game that plays it by real input.
    commands.add("print-rect", {P::word("PATH")}, [s](ScenarioRunner& r, const ScenarioStep& step) {
        const sw::ScreenRect& rect = onScreen(r, *s, step.text(0));
        r.out() << fmt::format("rect {} {} {} {} {}\n", step.text(0), rect.x, rect.y, rect.width,
                               rect.height);
    });
    commands.add("print-ad-rect", {P::word("BUTTON")}, [s](ScenarioRunner& r, const ScenarioStep& step) {
        sw::AdStandIn* ads = s->window().ads();
        const std::optional<sw::ScreenRect> rect = ads ? ads->buttonRect(step.text(0)) : std::nullopt;
        if (!rect) {
            r.fail("no ad button \"" + step.text(0) + "\" on screen");
        }
        // The "ad:" prefix keeps these lines apart from the widget lines of print-rect, which
        // share the layout of name, x, y, width and height.
        r.out() << fmt::format("rect ad:{} {} {} {} {}\n", step.text(0), rect->x, rect->y, rect->width,
                               rect->height);
    });
    commands.add("click-ad", {P::word("BUTTON")},
                 [s](ScenarioRunner& r, const ScenarioStep& step) { clickAd(r, *s, step.text(0)); });
    commands.add("expect-ad", {P::text("TITLE")},
                 [s](ScenarioRunner& r, const ScenarioStep& step) { expectAd(r, *s, step.text(0)); });
    commands.add("expect-sounds", {P::integer("COUNT")}, [s](ScenarioRunner& r, const ScenarioStep& step) {
        const std::size_t playing = s->window().sound().voices();
        // A negative COUNT turns into a huge unsigned number here, so the check fails.
        r.expect(playing == static_cast<std::size_t>(step.integer(0)),
                 fmt::format("{} sounds playing", step.integer(0)), std::to_string(playing));
    });
    return commands;
}

} // namespace sitework
