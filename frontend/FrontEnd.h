#pragma once

#include "frontend/AdStandIn.h"
#include "frontend/BoundControls.h"
#include "frontend/CameraView.h"
#include "frontend/DrawList.h"
#include "frontend/FontSet.h"
#include "frontend/InputRecorder.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SoundPlayer.h"
#include "frontend/WidgetOverlay.h"
#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <SDL.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {

class World;

// The window cannot be opened: no display, or no OpenGL 3.3.
class FrontEndError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrontEndOptions {
    int width = 1280;
    int height = 720;
    std::filesystem::path soundsDir = "content/sounds";
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path bindingsFile = "content/input/bindings.json";
    std::filesystem::path playerBindingsFile; // the player's own table in the data folder, when there is one
    bool vsync = true;
    float adSeconds = 3.0f; // real seconds a video ad's stand-in plays before it earns its reward
};

// The game in a window: an SDL window with an OpenGL 3.3 core context showing the world (SceneRenderer), its
// widgets (WidgetOverlay, through Dear ImGui) and its sounds (SoundPlayer); keys, gamepads, the mouse,
// fingers and window events come from SDL's event queue into the engine. It decides nothing the headless game
// would decide differently.
class FrontEnd {
public:
    explicit FrontEnd(FrontEndOptions options);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    ~FrontEnd();

    // DISPLAY or WAYLAND_DISPLAY is set.
    static bool displayPresent();

    // Full-screen ads of these networks are drawn as the stand-in over the game while they are on screen.
    void showAds(HeadlessAdService& ads, HeadlessPlacementAdService& placements);
    // Every input the window hands to the game is told to the recorder as well, until record(nullptr).
    void record(InputRecorder* recorder);
    // Real time passes for what the window plays on its own (an ad's stand-in, the camera's orbit).
    void advance(World& world, float seconds);
    // Full screen or a window, as the settings store last kept it.
    void restoreFullscreen(World& world);
    bool fullscreen() const { return fullscreen_; }
    bool helpShown() const { return help_; }
    // The settings key that keeps the choice of full screen (1) or a window (0).
    static constexpr const char* fullscreenKey = "WindowFullscreen";

    // Takes the window's events: keys and gamepads through the table of bindings (BoundControls) into the
    // world's input and onto the widgets, the mouse and fingers for the widgets, focus and minimising as the
    // application pause notification. False once the window was closed: the caller quits the world.
    bool pumpEvents(World& world);
    // Draws the world's cameras and widgets and follows its sounds; the pointers reach the widgets here,
    // between frames.
    void draw(World& world);
    // Shows the drawn frame.
    void present();
    // The drawn frame, before present.
    void screenshot(const std::filesystem::path& file) const;
    // A pixel of the drawn frame, before present: red, green, blue 0..255.
    std::array<int, 3> pixel(int x, int y) const;

    // Input through the window's own event queue, as a player's would arrive.
    void pushMouseMove(Vec2 at);
    void pushMouseButton(Vec2 at, bool down);
    // A finger of the touch screen going down, moving or going up at a window pixel.
    void pushFinger(std::int64_t finger, Vec2 at, bool down);
    void pushFingerMove(std::int64_t finger, Vec2 at);
    // Where a finger is down on the window; nothing when it is not.
    std::optional<Vec2> fingerAt(std::int64_t finger) const;
    // False for a key name the keyboard does not have.
    bool pushKey(const std::string& engineName, bool down);
    // A gamepad's control moving (buttons 0..1, sticks -1..1 with up and right positive), or the gamepad
    // plugged in or out, as SDL's game controller events. False for a name the table does not know.
    bool pushPadAxis(int pad, const std::string& axis, float value);
    bool pushPadButton(int pad, const std::string& button, bool down);
    void pushPadPlugged(int pad, bool in);
    // The window's new size in pixels, as the desktop would make it.
    void resize(int width, int height);
    // What the desktop tells the window: "close", "focus-lost", "focus-gained", "minimise", "restore". False
    // for another name.
    bool pushWindowEvent(const std::string& name);

    int width() const;
    int height() const;
    const WidgetOverlay& widgets() const { return widgets_; }
    // What the last draw cost the graphics card: its draw calls, and the particles it drew.
    int drawCalls() const { return scene_->drawCalls(); }
    std::size_t particles() const { return scene_->effects().particles(); }
    const SoundPlayer& sound() const { return *sound_; }
    // Nothing until showAds.
    AdStandIn* ads() { return ads_ ? &*ads_ : nullptr; }

private:
    struct PointerState {
        Vec2 at{-1e6f, -1e6f};
        bool down = false;
        bool pressed = false;  // went down since the last draw: held for at least one frame
        bool orbiting = false; // the right button is held: a drag turns the follow camera round
    };

    void handleWindowEvent(const SDL_WindowEvent& event, World& world);
    void handlePad(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event, World& world);
    void follow(const BoundControls::Requests& requests, World& world);
    void setFullscreen(bool on);
    void drawHelp(int width, int height);
    void handleFinger(const SDL_TouchFingerEvent& event);
    // The mouse comes in the window's points (a page's CSS pixels); the widgets are laid out in its drawn
    // pixels, more of them at a device pixel ratio above 1.
    float pixelsPerPoint() const;
    Vec2 mouseAt(int x, int y) const;
    void pushFingerEvent(Uint32 type, std::int64_t finger, Vec2 at);
    // The pointers as this draw sees them; a lifted finger is seen up once, then forgotten.
    std::vector<Pointer> takePointers();

    FrontEndOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    FontSet fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    WidgetOverlay widgets_;
    std::unique_ptr<SoundPlayer> sound_;
    std::optional<AdStandIn> ads_;
    DrawList drawList_;
    std::map<std::int64_t, PointerState> pointers_; // the mouse and the fingers on the window
    BoundControls controls_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_; // opened as they are plugged in
    BoundControls::Requests turning_;                    // how fast the camera orbits now
    bool fullscreen_ = false;
    bool help_ = false;
    bool paused_ = false;
    InputRecorder* recorder_ = nullptr;
};

} // namespace sw
