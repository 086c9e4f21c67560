#include "frontend/FrontEnd.h"

#include "frontend/GlProfile.h"
#include "frontend/KeyNames.h"
#include "frontend/Screenshot.h"
#include "platform/render/FollowCamera.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cstdlib>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace sw {

namespace {

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

} // namespace

FrontEnd::FrontEnd(FrontEndOptions options)
    : options_(std::move(options)) {
    if (!displayPresent()) {
        throw FrontEndError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw FrontEndError(sdlError("cannot start SDL video"));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::majorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::minorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl::profile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("Sitework", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string message = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw FrontEndError(message);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = sdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw FrontEndError(message);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    fonts_.load(*io.Fonts, options_.fontFile);
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init(gl::imguiVersionLine);

    scene_ = std::make_unique<SceneRenderer>();
    sound_ = std::make_unique<SoundPlayer>(options_.soundsDir);
}

FrontEnd::~FrontEnd() {
    sound_.reset();
    scene_.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool FrontEnd::displayPresent() {
#if SITEWORK_WEB
    return true; // the page's canvas
#else
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#endif
}

void FrontEnd::showAds(HeadlessAdService& ads, HeadlessPlacementAdService& placements) {
    ads_.emplace(ads, placements, options_.adSeconds);
    ads_->record(recorder_);
}

void FrontEnd::record(InputRecorder* recorder) {
    recorder_ = recorder;
    widgets_.record(recorder);
    if (ads_) {
        ads_->record(recorder);
    }
}

void FrontEnd::advance(float seconds) {
    if (ads_) {
        ads_->advance(seconds);
    }
}

namespace {

constexpr float orbitDegreesPerPixel = 0.4f;

// The wheel zooms and a right-drag orbits the engine's follow camera, where one follows something.
void steerFollowCamera(World& world, float zoomSteps, float orbitDegrees) {
    if (FollowCamera* camera = world.findObjectOfType<FollowCamera>()) {
        camera->Zoom(zoomSteps);
        camera->Orbit(orbitDegrees);
    }
}

} // namespace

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
            if (const std::string key = engineKeyName(event.key.keysym.scancode);
                !key.empty() && !event.key.repeat) {
                if (recorder_) {
                    recorder_->key(key, event.type == SDL_KEYDOWN);
                }
                event.type == SDL_KEYDOWN ? world.input().press(key) : world.input().release(key);
            }
            break;
        case SDL_MOUSEMOTION:
            mouse_.at = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            if (mouse_.orbiting) {
                steerFollowCamera(world, 0.0f, static_cast<float>(event.motion.xrel) * orbitDegreesPerPixel);
            }
            break;
        case SDL_MOUSEWHEEL:
            steerFollowCamera(world, static_cast<float>(event.wheel.y), 0.0f);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                mouse_.at = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
                mouse_.down = event.type == SDL_MOUSEBUTTONDOWN;
                mouse_.pressed = mouse_.pressed || mouse_.down;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                mouse_.orbiting = event.type == SDL_MOUSEBUTTONDOWN;
            }
            break;
        default:
            break;
        }
    }
    return open;
}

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

void FrontEnd::draw(World& world) {
    const int w = width(), h = height();
    drawList_.gather(world);
    scene_->setQuality(RenderQuality::forLevel(world.qualityLevel()));
    scene_->collect(drawList_, world.registry().layers(), world.time().deltaTime());
    scene_->beginFrame(w, h);
    for (const CameraView& view : CameraView::collect(drawList_, w, h)) {
        scene_->draw(view, h);
    }
    scene_->endFrame();
    glViewport(0, 0, w, h);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The mouse as the event queue told it, so synthesized events play exactly as real ones.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(mouse_.at.x, mouse_.at.y);
    io.MouseDown[0] = mouse_.down || mouse_.pressed;
    mouse_.pressed = false;
    ImGui::NewFrame();
    // An ad on screen takes the mouse: the game's widgets under it are not played.
    const bool adShown = ads_ && ads_->shown();
    ImGui::BeginDisabled(adShown);
    widgets_.draw(drawList_.canvases, w, h, fonts_);
    ImGui::EndDisabled();
    if (ads_) {
        ads_->draw(w, h, fonts_);
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    sound_->sync(drawList_.sounds, world);
}

void FrontEnd::present() {
    SDL_GL_SwapWindow(window_);
}

void FrontEnd::screenshot(const std::filesystem::path& file) const {
    writeScreenshot(file, width(), height());
}

std::array<int, 3> FrontEnd::pixel(int x, int y) const {
    return readPixel(x, y, height());
}

void FrontEnd::pushMouseMove(Vec2 at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window_);
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

void FrontEnd::pushMouseButton(Vec2 at, bool down) {
    pushMouseMove(at);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window_);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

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
