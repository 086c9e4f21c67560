/*
 * Exercises animators, particle systems, trails, renderers and cameras on objects created in a
 * live engine world. Field values arrive as JSON through the fixture's read helper, just as scene
 * data names them, while other changes come from direct calls or from world.call with a method
 * name. The outcome is read back through the components' accessors; no drawn image is inspected.
 * Particles and trails depend on time, so their tests step frames by hand and rely on 60 frames
 * making one second. Where a field value is malformed, the tests expect a FieldError and, where
 * they check further, the previous value still in place.
 */
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// GoogleTest constructs a new fixture for each test, so objects, time scale and components never
// carry over from one test to the next.
struct RenderTest : ::testing::Test {
    Engine engine;
    // Bound from engine, so engine has to stay declared above it: members are initialised in
    // declaration order.
    World& world = *engine.world;

    // Taking the value as json lets callers pass braced literals, which convert at the call. A
    // FieldError thrown by readField passes straight through, and the EXPECT_THROW checks depend
    // on that.
    void read(Component& component, std::string_view field, const json& value) {
        readField(component, field, value);
    }
};

// --- animators ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, AnimatorBoolParametersReadFalseUntilSet) {
    Animator& worker = world.createObject("Worker").addComponent<Animator>();
    EXPECT_FALSE(worker.getBool("salam"));
    worker.setBool("salam", true);
    worker.setBool("salam1", false);
    EXPECT_TRUE(worker.getBool("salam"));
    EXPECT_FALSE(worker.getBool("salam1"));
    worker.setBool("salam", false);
    EXPECT_FALSE(worker.getBool("salam"));

    read(worker, "bools", {{"walk", true}});
    EXPECT_TRUE(worker.getBool("walk"));
    EXPECT_FALSE(worker.getBool("salam")) << "scene data gives the whole set";
    // The number 1 is refused rather than converted to true, so bool parameters need real JSON
    // booleans.
    EXPECT_THROW(read(worker, "bools", {{"walk", 1}}), FieldError);
    // EXPECT_THROW discards the exception, so the same read runs again to look at the message. It
    // must name the offending parameter as well as the expected type. A read that did not throw
    // would slip through this block unnoticed, but the check above already covers that.
    try {
        read(worker, "bools", {{"walk", 1}});
    } catch (const FieldError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"walk\": expected true or false"));
    }
    EXPECT_TRUE(worker.getBool("walk")) << "a rejected set leaves the parameters as they were";
}

TEST_F(RenderTest, AnimatorRecordsTheStatePlayedAndItsNormalisedTimePerLayer) {
    Animator& piston = world.createObject("Piston").addComponent<Animator>();
    read(piston, "state", "Extend");
    EXPECT_EQ(piston.state(), "Extend") << "the entry state plays until something else does";
    EXPECT_EQ(piston.normalizedTime(), 0.0f);

    // Scrubbing like a slider: the current state again, at a new time, every frame.
    for (float v : {0.25f, 0.5f, 0.75f}) {
        piston.play(piston.state(), 0, v);
        // The frame between play and the checks shows that stepping the world does not move the
        // normalised time on: 0.25 is still exactly 0.25 afterwards.
        world.frame();
        EXPECT_EQ(piston.state(), "Extend");
        EXPECT_EQ(piston.normalizedTime(), v);
    }
    piston.play("Blink", 1, 0.1f);
    EXPECT_EQ(piston.state(1), "Blink");
    EXPECT_EQ(piston.normalizedTime(1), 0.1f);
    EXPECT_EQ(piston.state(), "Extend") << "layers are independent";
    EXPECT_EQ(piston.state(2), "");

    // Called by name with the state alone, Play falls back to layer 0 and time 0. The time left at
    // 0.75 by the scrubbing loop is therefore reset.
    EXPECT_TRUE(world.call(piston, "Play", std::string("Swing")));
    EXPECT_EQ(piston.state(), "Swing");
    EXPECT_EQ(piston.normalizedTime(), 0.0f);
}

TEST_F(RenderTest, AnimatorClipPutsItsObjectWhereTheClipStandsAtTheTimePlayed) {
    GameObject& hook = world.createObject("Hook");
    hook.transform().setLocalPosition({5, 5, 5});
    Animator& rope = hook.addComponent<Animator>();
    rope.play("Lower", 0, 0.5f);
    EXPECT_EQ(hook.transform().localPosition(), (Vec3{5, 5, 5})) << "without a clip nothing moves";

    read(rope, "positions", json::array({{0, -1, 0}, {0, -3, 0}, {0, -11, 2}}));
    // The three keys are spread evenly over times 0 to 1, so they stand at 0, 0.5 and 1 with
    // straight lines between them. Time 0.75 is halfway from the second key to the third: y is (-3
    // - 11) / 2 = -7 and z is (0 + 2) / 2 = 1. Times outside the range hold the nearest end key,
    // so 1.5 gives the last and -0.5 the first.
    const struct {
        float time;
        Vec3 where;
    } cases[] = {{0, {0, -1, 0}},  {0.25f, {0, -2, 0}}, {0.5f, {0, -3, 0}}, {0.75f, {0, -7, 1}},
                 {1, {0, -11, 2}}, {1.5f, {0, -11, 2}}, {-0.5f, {0, -1, 0}}};
    for (const auto& c : cases) {
        // The position is read with no frame in between, so play itself has to place the object.
        rope.play("Lower", 0, c.time);
        const Vec3 at = hook.transform().localPosition();
        EXPECT_NEAR(at.y, c.where.y, 1e-5f) << "at " << c.time;
        EXPECT_NEAR(at.z, c.where.z, 1e-5f) << "at " << c.time;
    }
    rope.play("Lower", 1, 0.0f);
    EXPECT_NEAR(hook.transform().localPosition().y, -1, 1e-5f) << "only layer 0 carries the clip";
}

// --- particle systems --------------------------------------------------------------------------------------

TEST_F(RenderTest, ParticlesPlayWithTheirObjectAndStopWithIt) {
    GameObject& effect = world.createObject("SandParticles");
    ParticleSystem& sand = effect.addComponent<ParticleSystem>();
    EXPECT_TRUE(sand.isPlaying()) << "plays on awake";
    effect.setActive(false);
    EXPECT_FALSE(sand.isPlaying());
    effect.setActive(true);
    EXPECT_TRUE(sand.isPlaying()) << "switched on again, it plays again";

    sand.stop();
    EXPECT_FALSE(sand.isPlaying());
    EXPECT_TRUE(world.call(sand, "Play"));
    // Emission and playback are separate: switching emission off leaves the system playing but no
    // longer emitting.
    sand.setEmissionEnabled(false);
    EXPECT_TRUE(sand.isPlaying());
    EXPECT_FALSE(sand.isEmitting());
    effect.setActive(false);
    sand.play();
    EXPECT_FALSE(sand.isPlaying()) << "an inactive effect stays still";
}

TEST_F(RenderTest, ParticlesThatDoNotLoopStopAfterTheirDurationInScaledTime) {
    GameObject& effect = world.createObject("Dust");
    // Playback starts when the object becomes active, so the object is switched off before the
    // component is added. Loop and duration are then in place before the effect first plays.
    effect.setActive(false);
    ParticleSystem& dust = effect.addComponent<ParticleSystem>();
    read(dust, "loop", false);
    read(dust, "duration", 1.0);
    effect.setActive(true);

    world.time().setScale(0.0f);
    // At normal scale 100 frames would outlast the 1 second duration, so still playing here means
    // that scaled time, not the frame count, uses it up.
    engine.frames(100);
    EXPECT_TRUE(dust.isPlaying()) << "a paused game holds the effect";
    world.time().setScale(1.0f);
    // 59 frames stop one short of the full second; the single frame after them makes 60 and ends
    // the effect.
    engine.frames(59);
    EXPECT_TRUE(dust.isPlaying());
    world.frame();
    EXPECT_FALSE(dust.isPlaying());
}

// --- trails ------------------------------------------------------------------------------------------------

TEST_F(RenderTest, TrailDrawsPointsWhileEmittingAndFadesThem) {
    GameObject& bucket = world.createObject("Trail");
    TrailRenderer& trail = bucket.addComponent<TrailRenderer>();
    read(trail, "time", 1.0);
    for (int i = 0; i < 10; ++i) {
        // Ten frames cover x = 0 to 0.45 in steps of 0.05, so points land at 0, 0.1, 0.2, 0.3 and
        // 0.4, which makes five. Multiplying the index instead of adding up steps keeps rounding
        // from accumulating, and the exact comparison with 0.1f below needs that.
        bucket.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
        world.frame();
    }
    EXPECT_EQ(trail.positionCount(), 5u) << "a point each 0.1 m of movement";
    EXPECT_EQ(trail.position(1), (Vec3{0.1f, 0, 0}));

    trail.setEmitting(false);
    // A jump of several metres would certainly earn a point if the trail were emitting. The five
    // old points are still well under their 1 second lifetime at this stage, so the count should
    // not change either way.
    bucket.transform().setPosition({5, 0, 0});
    world.frame();
    EXPECT_EQ(trail.positionCount(), 5u) << "no new points while not emitting";
    engine.frames(60);
    EXPECT_EQ(trail.positionCount(), 0u) << "every point fades after the trail's time";

    trail.setEmitting(true);
    // The object has not moved since the jump, yet an empty trail that emits again lays its first
    // point on the next frame.
    world.frame();
    EXPECT_EQ(trail.positionCount(), 1u);
    EXPECT_TRUE(world.call(trail, "Clear"));
    EXPECT_EQ(trail.positionCount(), 0u);
}

// --- renderers ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, RendererMaterialIsItsOwnAndScrollsItsTexture) {
    GameObject& tracks = world.createObject("Chain");
    Renderer& renderer = tracks.addComponent<Renderer>();
    read(renderer, "material",
         {{"name", "Chain"}, {"color", {0.5, 0.5, 0.5}}, {"mainTextureOffset", {0.25, 0}}});
    EXPECT_EQ(renderer.material().name(), "Chain");
    EXPECT_EQ(renderer.material().color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(renderer.material().mainTextureOffset(), (Vec2{0.25f, 0}));

    // The copy is made while the offset is still 0.25, and only then is the original scrolled to
    // 1.5. A material shared between the two would show 1.5 on both.
    Renderer& copy = *world.instantiate(tracks).getComponent<Renderer>();
    renderer.material().setMainTextureOffset({1.5f, 0});
    EXPECT_EQ(renderer.material().mainTextureOffset(), (Vec2{1.5f, 0}));
    EXPECT_EQ(copy.material().mainTextureOffset(), (Vec2{0.25f, 0})) << "a copy scrolls on its own";

    // In turn: not an object, no name, an unknown key, and a colour with too few components.
    const json bad[] = {
        3, {{"color", {1, 1, 1}}}, {{"name", "x"}, {"shine", 1}}, {{"name", "x"}, {"color", {1}}}};
    for (const json& value : bad) {
        EXPECT_THROW(read(renderer, "material", value), FieldError) << value;
    }
    EXPECT_EQ(renderer.material().name(), "Chain");
}

TEST_F(RenderTest, MaterialLooksAreReadCheckedAndWrittenBack) {
    Renderer& renderer = world.createObject("Lamp").addComponent<Renderer>();
    EXPECT_EQ(renderer.material().roughness(), Material::defaultRoughness);
    EXPECT_EQ(renderer.material().emission(), Color::black());
    read(renderer, "material",
         {{"name", "Lamp"}, {"roughness", 0.1}, {"emission", {1, 0.9, 0.6}}, {"surface", "Gravel"}});
    EXPECT_EQ(renderer.material().roughness(), 0.1f);
    EXPECT_EQ(renderer.material().emission(), (Color{1, 0.9f, 0.6f, 1}));
    EXPECT_EQ(renderer.material().surface(), Surface::Gravel);

    // Held by value, because the reads below replace or try to replace the renderer's own
    // material, and both later comparisons need an unchanged reference.
    const Material written = renderer.material();
    read(renderer, "material", FieldCodec<Material>::write(written));
    EXPECT_EQ(renderer.material(), written) << "what is written reads back the same";

    for (const json& bad :
         {json{{"name", "x"}, {"roughness", 1.5}}, json{{"name", "x"}, {"roughness", -0.1}},
          json{{"name", "x"}, {"surface", "Mud"}}, json{{"name", "x"}, {"emission", "red"}}}) {
        EXPECT_THROW(read(renderer, "material", bad), FieldError) << bad;
    }
    EXPECT_EQ(renderer.material(), written) << "a bad material leaves the last good one";
}

TEST_F(RenderTest, MaterialNamedLikeASurfaceShowsItUnlessTheDataSaysOtherwise) {
    // The match is exact and case-sensitive: "Concrete" selects its surface, while "concrete" and
    // the unlisted "Steel" give None.
    const std::pair<const char*, Surface> cases[] = {{"Concrete", Surface::Concrete},
                                                     {"Sand", Surface::Sand},
                                                     {"Asphalt", Surface::Asphalt},
                                                     {"Steel", Surface::None},
                                                     {"concrete", Surface::None}};
    for (const auto& [name, surface] : cases) {
        EXPECT_EQ(Material(name).surface(), surface) << name;
    }
    Renderer& renderer = world.createObject("Road").addComponent<Renderer>();
    // An explicit "None" must override the surface that the name alone would have chosen, so it
    // cannot be treated like a missing key.
    read(renderer, "material", {{"name", "Concrete"}, {"surface", "None"}});
    EXPECT_EQ(renderer.material().surface(), Surface::None);
}

TEST_F(RenderTest, RendererDrawsABuiltInShapeNamedInSceneData) {
    Renderer& renderer = world.createObject("Drum").addComponent<Renderer>();
    EXPECT_EQ(renderer.mesh(), PrimitiveMesh::Box);
    // Only the first entry spells out std::pair; the list's element type is deduced from it and
    // the bare braces after it convert. Box comes last so that it is read as a change from another
    // shape, not just found as the default.
    for (const auto& [name, mesh] : {std::pair{"Sphere", PrimitiveMesh::Sphere},
                                     {"Capsule", PrimitiveMesh::Capsule},
                                     {"Cylinder", PrimitiveMesh::Cylinder},
                                     {"Plane", PrimitiveMesh::Plane},
                                     {"Wedge", PrimitiveMesh::Wedge},
                                     {"Cone", PrimitiveMesh::Cone},
                                     {"Torus", PrimitiveMesh::Torus},
                                     {"RoundedBox", PrimitiveMesh::RoundedBox},
                                     {"TrackLoop", PrimitiveMesh::TrackLoop},
                                     {"Box", PrimitiveMesh::Box}}) {
        read(renderer, "mesh", name);
        EXPECT_EQ(renderer.mesh(), mesh) << name;
    }
    EXPECT_THROW(read(renderer, "mesh", "Pyramid"), FieldError);
    EXPECT_THROW(read(renderer, "mesh", 1), FieldError);
    EXPECT_EQ(renderer.mesh(), PrimitiveMesh::Box);
}

// --- cameras -----------------------------------------------------------------------------------------------

TEST_F(RenderTest, CameraDrawsTheLayersOfItsMaskInItsRectangle) {
    Camera& radar = world.createObject("Radar Camera").addComponent<Camera>();
    EXPECT_TRUE(radar.drawsLayer("Radar")) << "an empty mask draws every layer";
    EXPECT_EQ(radar.rect(), (ViewRect{0, 0, 1, 1}));
    read(radar, "cullingMask", {"Radar"});
    EXPECT_TRUE(radar.drawsLayer("Radar"));
    EXPECT_FALSE(radar.drawsLayer("Invisible"));
    EXPECT_FALSE(radar.drawsLayer("Default"));

    read(radar, "rect", {{"x", 0.75}, {"width", 0.25}});
    EXPECT_EQ(radar.rect(), (ViewRect{0.75f, 0, 0.25f, 1})) << "keys left out keep their defaults";
    // In turn: an array instead of an object, a value that is not a number, an unknown key, and a
    // negative size.
    const json bad[] = {json::array({0, 0, 1, 1}), {{"x", "left"}}, {{"w", 1}}, {{"height", -0.5}}};
    for (const json& value : bad) {
        EXPECT_THROW(read(radar, "rect", value), FieldError) << value;
    }
    EXPECT_EQ(radar.rect(), (ViewRect{0.75f, 0, 0.25f, 1}));

    // A fourth component sets alpha, here 0. The three-component material colour read in the
    // renderer test ended up with alpha 1.
    read(radar, "backgroundColor", {0, 0, 0, 0});
    EXPECT_EQ(radar.backgroundColor().a, 0.0f);
}

} // namespace
} // namespace sw::test
