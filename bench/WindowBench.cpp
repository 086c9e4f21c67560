// The window front end's cost per frame: the game of 5,000 boxes with a HUD drawn in the window, the same
// game headless, and the floor to measure against: a bare instanced draw of the same boxes with the same HUD.
// Then the heaviest real mission (17: a hundred plants round the site, the machine with its exhaust and dust)
// at each quality level, against the same frame drawn flat as the window drew it before it had light and
// shadow: its `ratio` counters are the level's frame over the flat one, measured in the same run.
// The window benchmarks need a display: make bench-window runs them under Xvfb with Mesa's software OpenGL.
#include "app/GameHost.h"
#include "app/ScenarioCommands.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "bench/BenchEngine.h"
#include "frontend/DrawList.h"
#include "frontend/DrawnPose.h"
#include "frontend/FontSet.h"
#include "frontend/FrontEnd.h"
#include "frontend/GlmMath.h"
#include "frontend/MeshLibrary.h"
#include "frontend/ShaderProgram.h"
#include "frontend/WidgetOverlay.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The site benchmarks and the bare draw all take the box count, camera pose, box places and
// colours from here, so their times compare the same picture. A change to any of these moves both
// sides together.
constexpr int boxes = 5000;
const sw::Vec3 cameraAt{0, 45, -75};
const sw::Vec3 cameraTurn{32, 0, 0};

// Lays the boxes out in rows of 100 along x, 1.5 apart, so 5,000 make 50 rows along z. Box 250 is
// column 50 of row 2: x = 50 * 1.5 - 75 = 0 and z = 2 * 1.5 - 37 = -34. The division i / 100 must
// stay an integer one, or the rows would slant.
sw::Vec3 boxPosition(int i) {
    return {static_cast<float>(i % 100) * 1.5f - 75.0f, 0.5f, static_cast<float>(i / 100) * 1.5f - 37.0f};
}

sw::Color boxColor(int i) {
    return {0.3f + 0.7f * static_cast<float>(i % 7) / 6.0f, 0.5f,
            0.2f + 0.6f * static_cast<float>(i % 5) / 4.0f, 1};
}

// Adds a child with a rectangle to the canvas. Both anchors and the pivot are the same corner, {0,
// 1}, so `at` places that corner and callers pass negative y to go down. Nothing is returned:
// callers fetch the new object by its child index.
void widget(sw::World& world, sw::Transform& canvas, const char* name, sw::Vec2 at, sw::Vec2 size) {
    sw::GameObject& object = world.createObject(name, &canvas);
    auto& rect = object.addComponent<sw::RectTransform>();
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0, 1});
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
}

// 5,000 boxes on a site, a camera over them, and a HUD: a text, a bar and a button.
void buildSite(sw::World& world) {
    sw::GameObject& camera = world.createObject("Main Camera");
    camera.transform().setPosition(cameraAt);
    camera.transform().setEulerAngles(cameraTurn);
    camera.addComponent<sw::Camera>();
    for (int i = 0; i < boxes; ++i) {
        sw::GameObject& box = world.createObject("Box");
        box.transform().setPosition(boxPosition(i));
        box.addComponent<sw::Renderer>().setMaterial(sw::Material("Paint", boxColor(i)));
    }
    sw::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<sw::Canvas>();
    widget(world, canvas.transform(), "Clock", {20, -20}, {300, 40});
    // The indices 0, 1 and 2 used here and below follow the order of the widget() calls. A widget
    // added in between would shift them and put the text, bar or button on the wrong object.
    canvas.transform().child(0)->gameObject().addComponent<sw::Text>().setText("01:40");
    widget(world, canvas.transform(), "Bar", {20, -70}, {300, 30});
    canvas.transform().child(1)->gameObject().addComponent<sw::Image>().setFillAmount(0.6f);
    widget(world, canvas.transform(), "Pause", {20, -110}, {160, 50});
    canvas.transform().child(2)->gameObject().addComponent<sw::Button>();
    // One frame here gets the start-up work done before a caller begins its timed loop.
    world.frame();
}

// Gives null after marking the benchmark as skipped, so each caller must return before using the
// window. The window also brings the GL and ImGui contexts that the callers use directly, so it
// has to be opened before any GL object is made.
std::unique_ptr<sw::FrontEnd> openWindow(benchmark::State& state) {
    if (!sw::FrontEnd::displayPresent()) {
        state.SkipWithError("no display: run under xvfb-run (make bench-window)");
        return nullptr;
    }
    sw::FrontEndOptions options;
    // With vsync on, present() would wait for the display and the times would show its refresh
    // rate, not the cost of the frame.
    options.vsync = false;
    return std::make_unique<sw::FrontEnd>(options);
}

// The same world as siteFrameInWindow without the events, drawing and present, so the difference
// between the two is what the window adds.
void siteFrameHeadless(benchmark::State& state) {
    sw::bench::Engine engine;
    buildSite(*engine.world);
    for (auto _ : state) {
        engine.world->frame();
    }
}
BENCHMARK(siteFrameHeadless)->Unit(benchmark::kMillisecond);

void siteFrameInWindow(benchmark::State& state) {
    std::unique_ptr<sw::FrontEnd> window = openWindow(state);
    if (!window) {
        return;
    }
    sw::bench::Engine engine;
    buildSite(*engine.world);
    for (auto _ : state) {
        window->pumpEvents(*engine.world);
        engine.world->frame();
        window->draw(*engine.world);
        window->present();
    }
    // The timed loop has ended, so this wait is not part of the reported time. It lets the queued
    // GL work finish before the window is destroyed.
    glFinish();
}
BENCHMARK(siteFrameInWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The locations must agree with the attributes MeshLibrary sets up. A mat4 takes four of them, so
// `model` fills 3 to 6 and `color` follows at 7. The shade goes from 0.45 on a face turned away
// from the light to 0.45 + 0.55 = 1 on one that faces it, and `flat` keeps it from being blended
// across a triangle.
const char* const bareVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in mat4 model;
layout(location = 7) in vec4 color;
uniform mat4 viewProjection;
flat out vec3 shade;
void main() {
    gl_Position = viewProjection * model * vec4(position, 1.0);
    shade = color.rgb * (0.45 + 0.55 * max(dot(normal, normalize(vec3(0.4, 0.8, -0.45))), 0.0));
}
)";
const char* const bareFragment = R"(#version 330 core
flat in vec3 shade;
out vec4 fragment;
void main() { fragment = vec4(shade, 1.0); }
)";

// The floor: the boxes uploaded once and drawn in one instanced call, and an ImGui panel with a text, a bar
// and a button; no engine at all.
void bareInstancedDraw(benchmark::State& state) {
    std::unique_ptr<sw::FrontEnd> window = openWindow(state);
    if (!window) {
        return;
    }
    // Made after the window because they need its GL context. Being declared later, they are also
    // destroyed before it.
    sw::ShaderProgram program(bareVertex, bareFragment);
    sw::MeshLibrary meshes;
    std::vector<float> instances;
    for (int i = 0; i < boxes; ++i) {
        const glm::mat4 pose = sw::poseMatrix(boxPosition(i), sw::Quat::identity(), {1, 1, 1});
        const sw::Color c = boxColor(i);
        instances.insert(instances.end(), glm::value_ptr(pose), glm::value_ptr(pose) + 16);
        // One instance is 16 floats of matrix and these 12, 28 in all. The bare shader reads only
        // the matrix and the colour, but the rest must be there to keep the record at the length
        // MeshLibrary steps by.
        instances.insert(instances.end(), {c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 0.7f, 0});
    }
    glBindBuffer(GL_ARRAY_BUFFER, meshes.instanceBuffer());
    // Uploaded once, outside the loop: 5,000 records of 28 floats are 560,000 bytes that no timed
    // frame has to send again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STATIC_DRAW);
    const int w = window->width(), h = window->height();
    // Left-handed, with depth from -1 to 1, which is OpenGL's default clip range. The view matrix
    // stands on the right so that it is applied first. The window's size is read once, so the
    // picture does not follow a resize during the run.
    const glm::mat4 viewProjection =
        glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(w) / static_cast<float>(h), 0.3f,
                              1000.0f) *
        sw::viewMatrix(cameraAt, sw::Quat::euler(cameraTurn));
    for (auto _ : state) {
        // There is no world to hand to pumpEvents(), so the events are drained here and passed to
        // ImGui directly.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
        }
        glViewport(0, 0, w, h);
        glClearColor(0.55f, 0.7f, 0.85f, 1);
        // Depth is cleared along with colour, or the last frame's depths would still take part in
        // this frame's depth test.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        program.use();
        glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        meshes.draw(sw::PrimitiveMesh::Box, boxes);
        // Both backends must begin their frame before ImGui::NewFrame(), and the draw data is
        // ready only after ImGui::Render(). The panel repeats the text, the 0.6 bar and the widget
        // sizes of buildSite().
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(20, 20));
        ImGui::Begin("hud", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::Text("01:40");
        ImGui::ProgressBar(0.6f, ImVec2(300, 30));
        ImGui::Button("Pause", ImVec2(160, 50));
        ImGui::End();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        window->present();
    }
    glFinish();
}
BENCHMARK(bareInstancedDraw)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void demoFrameInWindow(benchmark::State& state) {
    std::unique_ptr<sw::FrontEnd> window = openWindow(state);
    if (!window) {
        return;
    }
    // The demo's scene needs the program's own types.
    sw::TypeRegistry registry;
    // The types have to be registered before the scene is loaded. The registry, settings and
    // services are declared ahead of the world that is built on them, so they outlive it.
    sitework::GameHost::registerTypes(registry);
    sw::SettingsStore settings = sw::SettingsStore::inMemory();
    sw::HeadlessServices services;
    sw::World world(registry, settings, services);
    world.scenes().loadSceneFile(SITEWORK_SOURCE_DIR "/content/demo/Demo.json");
    // Carries out the requested load now, so that it does not fall into the first timed frame.
    world.scenes().processRequests();
    for (auto _ : state) {
        window->pumpEvents(world);
        world.frame();
        window->draw(world);
        window->present();
    }
    glFinish();
}
BENCHMARK(demoFrameInWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Mission 17 a second and a half under way, its machine driving, as a player sees it.
std::unique_ptr<sitework::GameHost> missionUnderWay(benchmark::State& state) {
    // The folder is emptied first, so progress saved by an earlier call cannot change how the
    // mission starts.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sitework-window-bench";
    std::filesystem::remove_all(data);
    sitework::GameHostOptions options;
    options.dataDir = data;
    options.contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content";
    auto host = std::make_unique<sitework::GameHost>(options);
    const sitework::ScenarioCommands commands = sitework::ScenarioCommands::standard();
    // The script opens the level, dismisses the dialog, taps to begin and presses the pedal before
    // letting 1.5 seconds run. The raw string's lines stay at the left margin because any indent
    // would become part of the script.
    const sitework::Scenario start = sitework::ScenarioParser(commands).parse(R"(setting-int C_Level 17
setting-int FreeVehicle 1
load GamePlay
frames 1
click Canvas/ObjectiveDialog/OK
click Canvas/TapToBegin
press Canvas/Controls/CarControls/Race
seconds 1.5
)",
                                                                              "mission17");
    std::ostringstream sink;
    // Both output streams go to one sink, so its text can explain a failed start in the skip
    // message. The caller then gets null and must not enter its loop.
    if (sitework::ScenarioRunner(*host, commands, {sink, sink}).run(start) !=
        sitework::ScenarioOutcome::Passed) {
        state.SkipWithError(("mission 17 does not start: " + sink.str()).c_str());
        return nullptr;
    }
    return host;
}

// Milliseconds of a frame drawn flat, as the window drew before: every renderer in its colour under one sun,
// one instanced draw per shape, then the widgets. Filled by missionFrameFlat, read by the levels' ratio
// counters.
double flatMilliseconds = 0.0;

// Sorts the renderers into one batch per mesh and issues one instanced draw for each batch in use.
// The caller keeps the batches between frames: clear() leaves their capacity, so a steady scene
// soon stops allocating.
void drawFlat(const sw::DrawList& scene, const sw::CameraView& view, const sw::ShaderProgram& program,
              const sw::MeshLibrary& meshes,
              std::array<std::vector<float>, sw::MeshLibrary::meshCount>& batches) {
    for (auto& batch : batches) {
        batch.clear();
    }
    for (const sw::Renderer* renderer : scene.renderers) {
        const sw::Transform& t = renderer->gameObject().transform();
        const sw::Pose drawn = sw::drawnPose(t);
        const glm::mat4 pose = sw::poseMatrix(drawn.position, drawn.rotation, t.lossyScale());
        const sw::Color c = renderer->material().color();
        auto& batch = batches[static_cast<std::size_t>(renderer->mesh())];
        // The same 28-float record as in bareInstancedDraw(). Its length must equal
        // MeshLibrary::instanceFloats, because the instance count below is found by dividing by
        // that.
        batch.insert(batch.end(), glm::value_ptr(pose), glm::value_ptr(pose) + 16);
        batch.insert(batch.end(), {c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 0.7f, 0});
    }
    // The open ground the window drew under everything (its old grid of lines left out).
    const glm::mat4 ground = sw::poseMatrix({0, -0.02f, 0}, sw::Quat::identity(), {20, 1, 20});
    auto& planes = batches[static_cast<std::size_t>(sw::PrimitiveMesh::Plane)];
    planes.insert(planes.end(), glm::value_ptr(ground), glm::value_ptr(ground) + 16);
    planes.insert(planes.end(), {0.47f, 0.44f, 0.38f, 1, 0, 0, 0, 0, 0, 0, 0.7f, 0});
    glViewport(view.x, 0, view.width, view.height);
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    program.use();
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindBuffer(GL_ARRAY_BUFFER, meshes.instanceBuffer());
    for (std::size_t mesh = 0; mesh < batches.size(); ++mesh) {
        if (batches[mesh].empty()) {
            continue;
        }
        // All shapes share one instance buffer and each upload replaces the one before, so a batch
        // must be drawn before the next is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches[mesh].size() * sizeof(float)),
                     batches[mesh].data(), GL_STREAM_DRAW);
        meshes.draw(static_cast<sw::PrimitiveMesh>(mesh),
                    static_cast<int>(batches[mesh].size() / sw::MeshLibrary::instanceFloats));
    }
}

// The benchmark library may call this several times while it looks for an iteration count. Each
// completed call opens a fresh window and mission and overwrites flatMilliseconds, so the last
// one's mean is what remains.
void missionFrameFlat(benchmark::State& state) {
    std::unique_ptr<sw::FrontEnd> window = openWindow(state);
    std::unique_ptr<sitework::GameHost> host = window ? missionUnderWay(state) : nullptr;
    if (!host) {
        return;
    }
    sw::World& world = host->world();
    const sw::ShaderProgram program(bareVertex, bareFragment);
    const sw::MeshLibrary meshes;
    std::array<std::vector<float>, sw::MeshLibrary::meshCount> batches;
    sw::DrawList scene;
    sw::FontSet fonts;
    // Adds the front end's default font to the atlas of the ImGui context that came with the
    // window, for the overlay's text.
    fonts.load(*ImGui::GetIO().Fonts, sw::FrontEndOptions{}.fontFile);
    sw::WidgetOverlay widgets;
    const int w = window->width(), h = window->height();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window->pumpEvents(world);
        world.frame();
        // Gathered after world.frame(), so that the picture shows this frame's state. The list
        // holds pointers to the world's renderers, so it is gathered anew each frame and drawn
        // before the world moves on.
        scene.gather(world);
        // Only the first camera view is drawn.
        drawFlat(scene, sw::CameraView::collect(scene, w, h).front(), program, meshes, batches);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        widgets.draw(scene.canvases, w, h, fonts, {});
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        window->present();
    }
    // Here the wait comes before the clock is read, so GL work still queued after the last frame
    // counts in the mean below.
    glFinish();
    flatMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
        static_cast<double>(state.iterations());
}
// Must stay registered before missionFrameAtQuality: benchmarks run in the order of registration
// by default, and that one reads the mean stored here.
BENCHMARK(missionFrameFlat)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same frame at quality level 0 (Low), 2 (Mid) and 4 (High): `ratio` is its wall time over the flat
// frame's, `draw_calls` what it issued, `particles` what it drew.
void missionFrameAtQuality(benchmark::State& state) {
    std::unique_ptr<sw::FrontEnd> window = openWindow(state);
    std::unique_ptr<sitework::GameHost> host = window ? missionUnderWay(state) : nullptr;
    if (!host) {
        return;
    }
    sw::World& world = host->world();
    // Set once the mission is under way and before the clock starts, so the switch itself is not
    // timed, though work it puts off to the first frame is.
    world.setQualityLevel(static_cast<int>(state.range(0)));
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window->pumpEvents(world);
        world.frame();
        window->draw(world);
        window->present();
    }
    // Timed just as in missionFrameFlat, with this wait included, so that the two means can be
    // divided.
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
        static_cast<double>(state.iterations());
    // Stays 0 if the flat benchmark has not run, as when a filter leaves it out. Otherwise a level
    // at 12 ms against a flat frame of 4 ms gives 3.
    state.counters["ratio"] = flatMilliseconds > 0.0 ? ms / flatMilliseconds : 0.0;
    state.counters["draw_calls"] = window->drawCalls();
    state.counters["particles"] = static_cast<double>(window->particles());
}
BENCHMARK(missionFrameAtQuality)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
