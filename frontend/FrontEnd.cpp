/*
 * Opens the window, feeds SDL's events to the world and draws the world's frame. pumpEvents
 * empties the queue into pointers_, controls_ and the world's input; draw then gathers drawList_
 * once and uses it for the cameras, the widgets and the sounds, and present swaps the buffers. The
 * push functions work from the other end: they queue SDL events that the next pumpEvents reads
 * back through the same handlers as a player's. Positions are kept in drawn pixels throughout, so
 * mouse events, which come in window points, are converted on the way in and on the way out.
 */
#include "frontend/FrontEnd.h"

#include "frontend/CameraView.h"
#include "frontend/GlProfile.h"
#include "frontend/KeyNames.h"
#include "frontend/Screenshot.h"
#include "platform/render/FollowCamera.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <iostream>

namespace sw {

namespace {

// Reads SDL's last error at the moment of the call, so build the message before any further SDL
// call can replace it.
std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// The mouse, or the first finger down.
Pointer imguiPointer(const std::vector<Pointer>& pointers) {
    Pointer shown;
    // With no mouse entry and no finger down, the pointer stays far outside the window, where it
    // can hover over nothing.
    shown.at = {-1e6f, -1e6f};
    for (const Pointer& p : pointers) {
        if (p.id == Pointer::mouse) {
            shown = p;
        } else if (p.down) {
            return p;
        }
    }
    return shown;
}

} // namespace

// A destructor does not run for an object whose constructor threw, so each failure below undoes by
// hand what was set up before it: first the subsystems alone, then the window and the subsystems.
FrontEnd::FrontEnd(FrontEndOptions options)
    : options_(std::move(options)) {
    if (!displayPresent()) {
        throw FrontEndError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        throw FrontEndError(sdlError("cannot start SDL video"));
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::majorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::minorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl::profile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // ALLOW_HIGHDPI lets the drawable hold more pixels than the window has points, which is why
    // width() and height() ask for the drawable size and mouseAt scales.
    window_ = SDL_CreateWindow("Sitework", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The text is taken before the cleanup, whose SDL calls could overwrite the error.
        const std::string message = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        throw FrontEndError(message);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = sdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        throw FrontEndError(message);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its window layout on disk.
    io.IniFilename = nullptr;
    fonts_.load(*io.Fonts, options_.fontFile);
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init(gl::imguiVersionLine);

    // Made only now that a context is current; the destructor lets it go before that context is
    // deleted.
    scene_ = std::make_unique<SceneRenderer>();
    sound_ = std::make_unique<SoundPlayer>(options_.soundsDir);
    controls_ =
        BoundControls(InputBindings::load(options_.bindingsFile, options_.playerBindingsFile, std::cerr));
}

// Tears down in roughly the reverse of the constructor's order. The scene and the sound are reset
// by hand because members are otherwise destroyed after this body, when the OpenGL context and
// SDL's subsystems are already gone.
FrontEnd::~FrontEnd() {
    for (const auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
    sound_.reset();
    scene_.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

namespace {

// The player hears from the camera that fills the window (the follow camera), else the first drawn.
Listener listenerOf(const std::vector<CameraView>& views, int width, int height) {
    // In a 1280 by 720 window only a view at 0, 0 that is 1280 by 720 counts as full; a small
    // inset camera does not match, even when it comes first in the list.
    const auto full = std::find_if(views.begin(), views.end(), [&](const CameraView& view) {
        return view.x == 0 && view.y == 0 && view.width == width && view.height == height;
    });
    if (full != views.end()) {
        return Listener::fromView(full->view);
    }
    // With no camera at all the listener keeps its default values.
    return views.empty() ? Listener{} : Listener::fromView(views.front().view);
}

} // namespace

bool FrontEnd::displayPresent() {
#if SITEWORK_WEB
    return true; // the page's canvas
#else
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
#endif
}

void FrontEnd::showAds(HeadlessAdService& ads, HeadlessPlacementAdService& placements) {
    ads_.emplace(ads, placements, options_.adSeconds);
    ads_->record(recorder_);
}

// Only the pointer is kept, here and in the parts it is passed to, so the recorder must outlive
// its use or be taken away with record(nullptr).
void FrontEnd::record(InputRecorder* recorder) {
    recorder_ = recorder;
    widgets_.record(recorder);
    controls_.record(recorder);
    if (ads_) {
        ads_->record(recorder);
    }
}

// Uses the turning rates that the last pumpEvents stored in turning_. Multiplying by the seconds
// passed keeps the speed independent of the frame rate: a yaw rate of 90 over 0.02 seconds orbits
// by 1.8. The world is searched for a camera only while one of the rates is not zero.
void FrontEnd::advance(World& world, float seconds) {
    if (ads_) {
        ads_->advance(seconds);
    }
    // The camera keys steer the same follow camera as the wheel and the right-drag.
    FollowCamera* camera = turning_.yawRate != 0.0f || turning_.pitchRate != 0.0f
                               ? world.findObjectOfType<FollowCamera>()
                               : nullptr;
    if (camera) {
        camera->Orbit(turning_.yawRate * seconds);
        camera->Tilt(turning_.pitchRate * seconds);
    }
}

void FrontEnd::restoreFullscreen(World& world) {
    // Any stored value other than 1 means a window.
    setFullscreen(world.settings().getInt(fullscreenKey) == 1);
}

// fullscreen_ changes only after SDL has accepted the switch, so a failed attempt leaves it
// telling the window's real state, and that is what follow then saves. The desktop kind of full
// screen keeps the desktop's own resolution.
void FrontEnd::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::cerr << sdlError("sitework: cannot change to full screen") << '\n';
        return;
    }
    fullscreen_ = on;
}

namespace {

// A drag of 100 units to the right orbits the camera by 40 degrees.
constexpr float orbitDegreesPerPixel = 0.4f;

// The wheel zooms and a right-drag orbits the engine's follow camera, where one follows something.
void steerFollowCamera(World& world, float zoomSteps, float orbitDegrees) {
    if (FollowCamera* camera = world.findObjectOfType<FollowCamera>()) {
        camera->Zoom(zoomSteps);
        camera->Orbit(orbitDegrees);
    }
}

} // namespace

// Handles the whole queue even after a close, so later events in the same batch still arrive. The
// mouse and fingers are only noted in pointers_ here and reach the widgets in the next draw, while
// keys that the table does not bind go straight into the world's input.
bool FrontEnd::pumpEvents(World& world) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            // SDL follows a player's close of the only window with a quit, but the window's own close is
            // enough.
            open = open && event.window.event != SDL_WINDOWEVENT_CLOSE;
            handleWindowEvent(event.window, world);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, world);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handlePad(event);
            break;
        // A touch screen's fingers come as finger events; the mouse SDL makes of them is left out, so that a
        // finger is one pointer.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointers_[Pointer::mouse].at = mouseAt(event.motion.x, event.motion.y);
                if (pointers_[Pointer::mouse].orbiting) {
                    steerFollowCamera(world, 0.0f,
                                      static_cast<float>(event.motion.xrel) * orbitDegreesPerPixel);
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            steerFollowCamera(world, static_cast<float>(event.wheel.y), 0.0f);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT) {
                PointerState& mouse = pointers_[Pointer::mouse];
                mouse.at = mouseAt(event.button.x, event.button.y);
                mouse.down = event.type == SDL_MOUSEBUTTONDOWN;
                // Once set, pressed stays set when the button comes up again in the same batch;
                // takePointers clears it. Without it a click shorter than a frame would be lost.
                mouse.pressed = mouse.pressed || mouse.down;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                pointers_[Pointer::mouse].orbiting = event.type == SDL_MOUSEBUTTONDOWN;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(event.tfinger);
            break;
        default:
            break;
        }
    }
    // Applied once, after the queue is empty, so the controls act on the final state of the keys
    // and pads rather than on one halfway through the batch.
    follow(controls_.apply(world, widgets_), world);
    return open;
}

// A key the table binds plays through it; any other reaches the game by its own name.
void FrontEnd::handleKey(const SDL_KeyboardEvent& event, World& world) {
    const std::string key = engineKeyName(event.keysym.scancode);
    // A scancode without an engine name is dropped, and so are the repeats the desktop sends for a
    // held key, so holding a key counts as one press.
    if (key.empty() || event.repeat) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    // controls_ is told of the key before the table is asked, whether it is bound or not.
    controls_.setKey(key, down);
    if (controls_.table().bindsKey(key)) {
        return;
    }
    // Only keys that go to the world directly are recorded here; a bound key has already returned,
    // and controls_ and widgets_ hold the recorder themselves.
    if (recorder_) {
        recorder_->key(key, down);
    }
    down ? world.input().press(key) : world.input().release(key);
}

// Turns SDL's controller events into named values for controls_, kept apart by the pad's id. A
// control that has no name in the tables is ignored.
void FrontEnd::handlePad(const SDL_Event& event) {
    constexpr float full = 32767.0f;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // When a pad is added, which is a device index, but the later events carry the instance
        // id, so the opened pad is stored under that id.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A pad that was never opened has nothing to close, but controls_ is still told that it
        // has gone.
        if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
            SDL_GameControllerClose(found->second);
            pads_.erase(found);
        }
        controls_.dropPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const std::string axis = padAxisName(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
            !axis.empty()) {
            // SDL's sticks grow downwards; the table's grow up.
            const bool vertical = axis == "LeftStickY" || axis == "RightStickY";
            // SDL's axis runs from -32768 to 32767, so the lowest value divided by 32767 falls
            // just below -1 and needs the clamp. A stick pushed halfway down reads about 0.5 here
            // and is passed on as -0.5.
            const float value = std::clamp(static_cast<float>(event.caxis.value) / full, -1.0f, 1.0f);
            controls_.setPad(event.caxis.which, axis, vertical ? -value : value);
        }
        break;
    default:
        // pumpEvents sends only five event types here, so what is left for the default is a button
        // going down or up.
        if (const std::string button =
                padButtonName(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            !button.empty()) {
            controls_.setPad(event.cbutton.which, button,
                             event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
        }
        break;
    }
}

// Carries out what the bindings asked for in this batch. The turning rates are kept for advance,
// which knows how much time has passed; the camera reset, the help table and full screen happen at
// once.
void FrontEnd::follow(const BoundControls::Requests& requests, World& world) {
    turning_ = requests;
    FollowCamera* camera = requests.resetCamera ? world.findObjectOfType<FollowCamera>() : nullptr;
    if (camera) {
        camera->ResetView();
    }
    if (requests.help) {
        help_ = !help_;
    }
    if (requests.fullscreen) {
        setFullscreen(!fullscreen_);
        // Saves fullscreen_ as it stands after the attempt, not the state that was asked for, so a
        // refused switch is not stored.
        world.settings().setInt(fullscreenKey, fullscreen_ ? 1 : 0);
    }
}

void FrontEnd::handleFinger(const SDL_TouchFingerEvent& event) {
    // The first event of a finger creates its entry, which stays until takePointers finds the
    // finger up.
    PointerState& finger = pointers_[static_cast<std::int64_t>(event.fingerId)];
    // SDL gives a finger's place as a fraction of the window: 0.5 across a drawable 1280 pixels
    // wide becomes 640.
    finger.at = {event.x * static_cast<float>(width()), event.y * static_cast<float>(height())};
    if (event.type == SDL_FINGERDOWN) {
        finger.down = finger.pressed = true;
    } else if (event.type == SDL_FINGERUP) {
        finger.down = false;
    }
}

float FrontEnd::pixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    // A drawable of 2560 pixels over 1280 points gives 2. A window without width gives 1 instead
    // of a division by zero.
    return points > 0 ? static_cast<float>(width()) / static_cast<float>(points) : 1.0f;
}

Vec2 FrontEnd::mouseAt(int x, int y) const {
    const float ratio = pixelsPerPoint();
    return {static_cast<float>(x) * ratio, static_cast<float>(y) * ratio};
}

// Reports a pointer as down if it is down now or went down since the last call, then clears that
// mark, so it must be called once a draw. A mouse clicked and released between two draws is seen
// down in the first and up in the second.
std::vector<Pointer> FrontEnd::takePointers() {
    std::vector<Pointer> seen;
    for (auto& [id, state] : pointers_) {
        seen.push_back({id, state.at, state.down || state.pressed});
        state.pressed = false;
    }
    // Erased only after being reported, so a finger lifted since the last draw is still seen up
    // this time. The mouse keeps its entry, because its position matters with no button held.
    std::erase_if(pointers_, [](const auto& p) { return p.first != Pointer::mouse && !p.second.down; });
    return seen;
}

// Passes only changes on. Minimising can bring both a minimised and a focus-lost event, and the
// second finds paused_ already set, so the world and the recorder hear of one pause. Other window
// events leave pause equal to paused_ and do nothing.
void FrontEnd::handleWindowEvent(const SDL_WindowEvent& event, World& world) {
    bool pause = paused_;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        pause = true;
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED) {
        pause = false;
    }
    if (pause != paused_) {
        paused_ = pause;
        if (recorder_) {
            recorder_->paused(pause);
        }
        world.setPaused(pause);
    }
}

// The cameras draw first and the widgets go over them, so beginFrame, the views and endFrame must
// be finished before ImGui's draw data is rendered. The sounds come last, since the listener is
// chosen from this frame's views.
void FrontEnd::draw(World& world) {
    const int w = width(), h = height();
    // Fills the lists that the scene, the camera views, the widgets and the sounds read below, so
    // it has to come before all of them.
    drawList_.gather(world);
    scene_->setQuality(RenderQuality::forLevel(world.qualityLevel()));
    scene_->collect(drawList_, world.registry().layers(), world.time().deltaTime());
    scene_->beginFrame(w, h);
    const std::vector<CameraView> views = CameraView::collect(drawList_, w, h);
    for (const CameraView& view : views) {
        scene_->draw(view, h);
    }
    scene_->endFrame();
    // The widgets cover the whole window, whatever viewport the camera drawing left behind.
    glViewport(0, 0, w, h);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui draws in the window's drawn pixels, as the widgets are laid out; at a device pixel ratio above 1
    // its own scale by points would enlarge them twice.
    ImGuiIO& io = ImGui::GetIO();
    // Set after ImGui_ImplSDL2_NewFrame, which writes its own display size and mouse state, and
    // before ImGui::NewFrame, which reads them. In any other place these values would be
    // overwritten or come a frame late.
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // The pointers as the event queue told them, so synthesized events play exactly as real ones; ImGui (the
    // ad stand-in) sees the mouse, or a finger while one is down.
    const std::vector<Pointer> pointers = takePointers();
    const Pointer shown = imguiPointer(pointers);
    io.MousePos = ImVec2(shown.at.x, shown.at.y);
    io.MouseDown[0] = shown.down;
    ImGui::NewFrame();
    // An ad on screen takes the pointers: the game's widgets under it are not played.
    const bool adShown = ads_ && ads_->shown();
    // The open help table keeps the pointers from the widgets just as an ad does.
    widgets_.draw(drawList_.canvases, w, h, fonts_, pointers, !adShown && !help_);
    if (help_) {
        drawHelp(w, h);
    }
    if (ads_) {
        ads_->draw(w, h, fonts_);
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    sound_->sync(drawList_.sounds, world, listenerOf(views, w, h));
}

// The table of bindings over the game, as a player reads it: what, then the keys, then the gamepad.
void FrontEnd::drawHelp(int width, int height) {
    // Sizes are meant for a window 720 pixels high; at 1080 the scale is 1.5 and the 16 pixel text
    // is drawn at 24.
    const float scale = static_cast<float>(height) / 720.0f;
    // The pivot of one half puts the table's middle, not its corner, on the window's centre, so it
    // stays centred whatever size the rows give it.
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(width) / 2, static_cast<float>(height) / 2), 0,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.92f);
    ImGui::Begin("Keys and gamepad", nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoInputs);
    ImGui::PushFont(fonts_.pick(16.0f * scale));
    if (ImGui::BeginTable("bindings", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
        for (const char* heading : {"", "Keys", "Gamepad"}) {
            ImGui::TableSetupColumn(heading);
        }
        ImGui::TableHeadersRow();
        for (const InputBindings::Row& row : controls_.table().rows()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(row.action.c_str());
            // The two lists fill the second and third columns. Several inputs are joined as "A /
            // B", and an empty list still takes its cell, so the columns stay in line.
            for (const std::vector<std::string>* inputs : {&row.keys, &row.pad}) {
                ImGui::TableNextColumn();
                std::string joined;
                for (const std::string& input : *inputs) {
                    joined += (joined.empty() ? "" : " / ") + input;
                }
                ImGui::TextUnformatted(joined.c_str());
            }
        }
        ImGui::EndTable();
    }
    ImGui::TextUnformatted("F1 or H closes this. Your own keys: input.json in the data folder.");
    ImGui::PopFont();
    ImGui::End();
}

// OpenGL leaves the back buffer undefined after a swap, so a picture or a pixel of the frame has
// to be read before this.
void FrontEnd::present() {
    SDL_GL_SwapWindow(window_);
}

void FrontEnd::screenshot(const std::filesystem::path& file) const {
    writeScreenshot(file, width(), height());
}

std::array<int, 3> FrontEnd::pixel(int x, int y) const {
    return readPixel(x, y, height());
}

// `at` is a drawn pixel, as the widgets are; the event carries the window's points, as the desktop's does.
void FrontEnd::pushMouseMove(Vec2 at) {
    // The inverse of mouseAt: at a ratio of 2, pixel 640 is sent as point 320, and pumpEvents
    // turns it back into 640. Fractions are cut off, so pixel 641 also comes back as 640.
    const float ratio = pixelsPerPoint();
    const int x = static_cast<int>(at.x / ratio);
    const int y = static_cast<int>(at.y / ratio);
    // The desktop's pointer goes there too, so what the desktop reports of it (after a resize) agrees.
    SDL_WarpMouseInWindow(window_, x, y);
    // The zeroed event leaves which at 0, not SDL_TOUCH_MOUSEID, so pumpEvents takes it for a real
    // mouse.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window_);
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void FrontEnd::pushMouseButton(Vec2 at, bool down) {
    // The move is queued first, so the pointer is already in place when the button event is read.
    pushMouseMove(at);
    const float ratio = pixelsPerPoint();
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window_);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(at.x / ratio);
    event.button.y = static_cast<int>(at.y / ratio);
    SDL_PushEvent(&event);
}

// The inverse of handleFinger: pixel 640 of 1280 is sent as 0.5. The lower bound of 1 avoids a
// division by zero while the window has no size.
void FrontEnd::pushFingerEvent(Uint32 type, std::int64_t finger, Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x / static_cast<float>(std::max(width(), 1));
    event.tfinger.y = at.y / static_cast<float>(std::max(height(), 1));
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(window_);
    SDL_PushEvent(&event);
}

// Tells the state as of the last pumpEvents, so a finger that was just pushed is not found until
// the queue has been read. The mouse shares the map and is refused here.
std::optional<Vec2> FrontEnd::fingerAt(std::int64_t finger) const {
    const auto found = pointers_.find(finger);
    if (finger == Pointer::mouse || found == pointers_.end() || !found->second.down) {
        return std::nullopt;
    }
    return found->second.at;
}

void FrontEnd::pushFinger(std::int64_t finger, Vec2 at, bool down) {
    pushFingerEvent(down ? SDL_FINGERDOWN : SDL_FINGERUP, finger, at);
}

void FrontEnd::pushFingerMove(std::int64_t finger, Vec2 at) {
    pushFingerEvent(SDL_FINGERMOTION, finger, at);
}

// An unknown name queues nothing. A known one takes effect in the next pumpEvents, which for
// "close" then returns false.
bool FrontEnd::pushWindowEvent(const std::string& name) {
    static const std::pair<const char*, SDL_WindowEventID> events[] = {
        {"close", SDL_WINDOWEVENT_CLOSE},
        {"focus-lost", SDL_WINDOWEVENT_FOCUS_LOST},
        {"focus-gained", SDL_WINDOWEVENT_FOCUS_GAINED},
        {"minimise", SDL_WINDOWEVENT_MINIMIZED},
        {"restore", SDL_WINDOWEVENT_RESTORED},
    };
    const auto found = std::find_if(std::begin(events), std::end(events),
                                    [&](const auto& event) { return name == event.first; });
    if (found == std::end(events)) {
        return false;
    }
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window_);
    event.window.event = found->second;
    SDL_PushEvent(&event);
    return true;
}

bool FrontEnd::pushPadAxis(int pad, const std::string& axis, float value) {
    const std::optional<SDL_GameControllerAxis> code = padAxis(axis);
    if (!code) {
        return false;
    }
    const bool vertical = axis == "LeftStickY" || axis == "RightStickY";
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(*code);
    // Undoes the scaling and the flip in handlePad: LeftStickY at 0.5 is sent as -16384 and read
    // back as about 0.5. The clamp comes before the cast because a value such as 2 would not fit
    // in 16 bits.
    event.caxis.value =
        static_cast<Sint16>(std::lround(std::clamp(vertical ? -value : value, -1.0f, 1.0f) * 32767));
    SDL_PushEvent(&event);
    return true;
}

// The pad need not be plugged in: handlePad passes the id and the button on without looking in
// pads_.
bool FrontEnd::pushPadButton(int pad, const std::string& button, bool down) {
    const std::optional<SDL_GameControllerButton> code = padButton(button);
    if (!code) {
        return false;
    }
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(*code);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
    return true;
}

void FrontEnd::pushPadPlugged(int pad, bool in) {
    SDL_Event event{};
    event.type = in ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
    // The number is read as a device index when plugging in and as an instance id when plugging
    // out, as SDL does with its own events.
    event.cdevice.which = pad;
    SDL_PushEvent(&event);
}

void FrontEnd::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

// Looks up engineKeyName backwards by trying the scancodes in order; where several share a name,
// the first one is sent.
bool FrontEnd::pushKey(const std::string& engineName, bool down) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        if (engineKeyName(scancode) != engineName) {
            continue;
        }
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window_);
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&event);
        return true;
    }
    return false;
}

// Asks SDL again on each call, so a resize shows at once. The result is in drawn pixels, which may
// be more than the window's points.
int FrontEnd::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int FrontEnd::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

} // namespace sw
