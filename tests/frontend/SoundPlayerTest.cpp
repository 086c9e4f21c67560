/*
 * Tests the sound player by ear, in numbers: the output is rendered into memory and measured for
 * loudness, for the strength of one frequency, or for pitch. The fixture writes sine clips to
 * disk, builds a small world of sources and gives the player a loopback device. A test changes the
 * world, then calls render(), which syncs the player and returns the samples that follow. Time
 * passes for the device only as samples are asked for, so results don't depend on the machine's
 * speed. After a change many tests render a short piece and throw it away, so that the new gain or
 * pitch has settled before it is measured.
 */
#include "frontend/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "tests/platform/EngineFixture.h"

#include <AL/alext.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace sw::test {
namespace {

// Shared by the written clips and the device, so at normal pitch one second of clip is 44100
// rendered samples.
constexpr int rate = 44100;

// A mono 16-bit WAV of a sine a second long: of whole cycles, it loops without a seam.
void writeSine(const std::filesystem::path& file, double hertz, float amplitude = 0.5f) {
    std::vector<std::int16_t> samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
        samples[i] = static_cast<std::int16_t>(std::lround(32767 * amplitude * std::sin(phase)));
    }
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The helpers write a number's bytes as they lie in memory. WAV fields are little-endian, so
    // this relies on a little-endian host.
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own 8 bytes: 4 for "WAVE", 24 for the format chunk, 8
    // for the data header, then the samples. With 88200 bytes of samples that is 88236.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1); // PCM
    u16(out, 1); // mono
    u32(out, rate);
    // Bytes a second: one channel of two bytes at each sample, hence also the block size of 2
    // below.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// OpenAL Soft rendering into memory (ALC_SOFT_loopback): interleaved stereo floats at 44.1 kHz, no HRTF.
AudioContext loopback() {
    // An extension function, so it is looked up at run time. Where the library lacks it, the empty
    // context returned makes SetUp() skip the test.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) {
        return {};
    }
    // Key and value pairs, closed by a 0. HRTF would filter each frequency differently, which
    // would upset the comparisons of level made here.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return AudioContext(open(nullptr), attributes);
}

struct Stereo {
    std::vector<float> left, right;
};

// For a sine this is its amplitude over the square root of 2, so 0.5 gives about 0.354. No samples
// count as silence.
double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The amplitude of one frequency in the samples (Goertzel's single bin).
double amplitudeAt(const std::vector<float>& samples, double hertz) {
    // Scaled so that a sine of amplitude 0.5 reads 0.5. That is exact when the samples hold whole
    // cycles: half a second has 150 cycles of 300 Hz and 600 of 1200 Hz, so neither tone leaks
    // into the other's reading.
    const double w = 2 * std::numbers::pi * hertz / rate;
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can leave the power of an absent tone slightly below zero, hence the clamp before
    // the root.
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Rising zero crossings a second.
double frequency(const std::vector<float>& samples) {
    // Counts whole crossings, so the answer comes in steps: over half a second one crossing is
    // worth 2 Hz. Meant for a single tone.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return crossings * static_cast<double>(rate) / static_cast<double>(samples.size());
}

// A world with sources, the player on a loopback device, and the fixture's clips: 300 Hz and 1200 Hz sines.
struct SoundPlayerTest : ::testing::Test {
    Engine engine;
    // Refers into engine, which must therefore be declared, and so built, before it.
    World& world = *engine.world;
    // A folder of the test's own: ctest runs the tests side by side.
    std::filesystem::path clips = std::filesystem::path(testing::TempDir()) /
                                  ("sound-player-" + std::to_string(getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<SoundPlayer> player;
    // What render() hands to the player. The components belong to the world's objects; taking a
    // pointer out of this list is how a test withdraws a source from the player.
    std::vector<AudioSource*> sources;
    Listener listener; // at the origin, facing +z

    void SetUp() override {
        std::filesystem::remove_all(clips);
        std::filesystem::create_directories(clips);
        writeSine(clips / "Low.wav", 300);
        writeSine(clips / "High.wav", 1200);
        AudioContext output = loopback();
        if (!output) {
            GTEST_SKIP() << "OpenAL Soft has no loopback device here";
        }
        player = std::make_unique<SoundPlayer>(clips, std::move(output));
    }
    void TearDown() override {
        // Also runs after a skipped SetUp(), when player is still null.
        player.reset();
        std::filesystem::remove_all(clips);
    }

    // Makes an object named after its clip with a looping source that is already playing, and
    // registers it for the next render().
    AudioSource& source(const std::string& clip, Vec3 at, bool spatial = true) {
        GameObject& object = world.createObject(clip);
        object.transform().setPosition(at);
        auto& s = object.addComponent<AudioSource>();
        s.setClip({clip, 1.0f});
        s.setLoop(true);
        s.setSpatial(spatial);
        s.play();
        sources.push_back(&s);
        return s;
    }

    // Syncs the player with the world, then renders `seconds`; the first 20 ms (gain ramps) are dropped.
    Stereo render(float seconds) {
        player->sync(sources, world, listener);
        // 882 samples are rendered on top of those asked for and then cut, so the result keeps its
        // full length: 0.5 s renders 22932 and returns 22050.
        const std::size_t settle = rate / 50;
        const auto frames = static_cast<std::size_t>(seconds * rate) + settle;
        std::vector<float> interleaved(frames * 2);
        auto renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        // Renders on the device of the current context, so the player's own context has to be the
        // current one.
        renderSamples(alcGetContextsDevice(alcGetCurrentContext()), interleaved.data(),
                      static_cast<ALCsizei>(frames));
        Stereo out;
        for (std::size_t i = settle; i < frames; ++i) {
            out.left.push_back(interleaved[2 * i]);
            out.right.push_back(interleaved[2 * i + 1]);
        }
        return out;
    }
};

TEST_F(SoundPlayerTest, FarSourcesAreQuieterByTheDistanceRule) {
    // Gain referenceDistance / distance beyond the reference distance (5 m); full within; no quieter than at
    // the farthest distance (100 m).
    struct Case {
        float metres;
        double gain;
    };
    AudioSource& s = source("Low", {0, 0, 1});
    // Measured at 1 m, inside the reference distance, so this is full gain and the cases below are
    // ratios to it.
    const double near = rms(render(0.5f).left);
    ASSERT_GT(near, 0.01);
    // 20 m gives 5 / 20 = 0.25. 400 m is held at the farthest distance, 5 / 100 = 0.05, instead of
    // falling to 0.0125.
    for (const Case c : {Case{5, 1.0}, Case{10, 0.5}, Case{20, 0.25}, Case{50, 0.1}, Case{400, 0.05}}) {
        s.gameObject().transform().setPosition({0, 0, c.metres});
        // Lets the gain reach its new value before the measured render.
        render(0.05f);
        EXPECT_NEAR(rms(render(0.5f).left) / near, c.gain, c.gain * 0.05) << c.metres << " m";
    }
}

TEST_F(SoundPlayerTest, ASourceOnTheRightIsLouderInTheRightChannel) {
    // A listener facing +z has +x on its right in this world. In OpenAL's right-handed axes, with
    // y up, +x would be on its left, so a missing conversion between the two would fail here.
    AudioSource& s = source("Low", {5, 0, 0});
    const Stereo right = render(0.5f);
    EXPECT_GT(rms(right.right), 2 * rms(right.left));
    s.gameObject().transform().setPosition({-5, 0, 0});
    render(0.05f);
    const Stereo left = render(0.5f);
    EXPECT_GT(rms(left.left), 2 * rms(left.right));
    // The listener turned round: what was on the left is now on the right.
    listener.forward = {0, 0, -1};
    render(0.05f);
    const Stereo turned = render(0.5f);
    EXPECT_GT(rms(turned.right), 2 * rms(turned.left));
}

TEST_F(SoundPlayerTest, AnUnplacedSourceSoundsTheSameInBothEarsWherever) {
    source("Low", {30, 0, 0}, false);
    const Stereo out = render(0.5f);
    EXPECT_NEAR(rms(out.left), rms(out.right), 1e-4);
    // A placed source at 30 m would be down to 5 / 30 of its level, an RMS of about 0.06, so
    // passing 0.1 shows that distance is ignored too.
    EXPECT_GT(rms(out.left), 0.1);
}

// The biggest step between two samples where a looping clip of `seconds` begins again, over the steps it
// takes anyway elsewhere (their 99th percentile).
double seamJump(SoundPlayerTest& test, const char* clip, float seconds) {
    // Leaves this clip as the one source handed over, so that no other source's steps mix into the
    // measurement.
    test.sources.clear();
    AudioSource& s = test.source(clip, {}, false);
    const Stereo out = test.render(seconds + 0.5f);
    // Withdraws the source and renders once more, so that its voice is gone before the next clip
    // is measured.
    s.gameObject().setActive(false);
    test.sources.clear();
    test.render(0.01f);
    EXPECT_GT(rms(out.left), 0.01) << clip;
    // The clip starts with the render, whose first 882 samples are cut, so a 1 s clip begins again
    // at index 43218. The length passed in must be the clip's real one, or the wrong place is
    // examined.
    const auto seam = static_cast<std::size_t>(seconds * rate) - rate / 50; // after the settling cut
    std::vector<float> steps;
    for (std::size_t i = 1; i < out.left.size(); ++i) {
        steps.push_back(std::abs(out.left[i] - out.left[i - 1]));
    }
    // A few steps on both sides of the seam, to allow for a sample or so of shift.
    const float atSeam = *std::max_element(steps.begin() + seam - 4, steps.begin() + seam + 4);
    // Stops 100 samples short of the seam, so the jump itself cannot raise the level it is
    // compared with.
    std::vector<float> body(steps.begin(), steps.begin() + seam - 100);
    const auto percentile = body.begin() + static_cast<std::ptrdiff_t>(body.size() * 99 / 100);
    // Puts just the percentile in its sorted place, which is all that is read here.
    std::nth_element(body.begin(), percentile, body.end());
    return atSeam / *percentile;
}

TEST_F(SoundPlayerTest, ALoopCutMidCycleJumpsAtItsSeam) {
    writeSine(clips / "Cut.wav", 300.25); // ends a quarter cycle short, at its crest
    // The drop from the crest to zero is nearly 0.5, while the steepest ordinary step of this sine
    // is about 0.021, a ratio above 20. The uncut clip's seam is a step like its others, near 1.
    EXPECT_GT(seamJump(*this, "Cut", 1.0f), 3.0);
    EXPECT_LT(seamJump(*this, "Low", 1.0f), 1.5);
}

TEST_F(SoundPlayerTest, TheGamesLoopsJoinWithoutAJump) {
    // The content's own clips, played from the start across their seam.
    player = std::make_unique<SoundPlayer>(std::filesystem::path(SITEWORK_SOURCE_DIR) / "content/sounds",
                                           loopback());
    // These loops are measured as 2 s long; a clip of another length would have its seam looked
    // for in the wrong place.
    for (const char* clip :
         {"Engine", "EngineTruck", "EngineCrane", "EngineRoller", "EngineCar", "EngineSmall", "Hydraulic",
          "TyresGravel", "Tracks", "Drill", "Cutter", "Water", "Cable"}) {
        EXPECT_LT(seamJump(*this, clip, 2.0f), 1.5) << clip;
    }
    // The music: a menu theme and the calmer bed, 64 s each.
    for (const char* clip : {"Theme", "Ambience"}) {
        EXPECT_LT(seamJump(*this, clip, 64.0f), 1.5) << clip;
    }
}

TEST_F(SoundPlayerTest, AnEnginesPitchRisesWithItsVehiclesSpeed) {
    GameObject& truck = world.createObject("Truck");
    auto& body = truck.addComponent<Rigidbody>();
    body.setUseGravity(false);
    truck.addComponent<VehicleController>().maxSpeed = 60.0f;
    // The engine is a child of the vehicle, so the player has to find the speed through the
    // object's parents.
    GameObject& engineObject = world.createObject("Engine", &truck.transform());
    auto& engine = engineObject.addComponent<AudioSource>();
    engine.setClip({"Low", 1.0f});
    engine.setLoop(true);
    engine.play();
    sources.push_back(&engine);
    double last = 0;
    for (const float kmh : {0.0f, 20.0f, 40.0f, 60.0f}) {
        // Velocity is in metres a second: 60 km/h is about 16.7. No world frame runs in this test,
        // so the body keeps the speed it is given.
        body.setVelocity({0, 0, kmh / 3.6f});
        render(0.05f);
        const double hertz = frequency(render(0.5f).left);
        // The margin of 10 Hz is well above the 2 Hz steps in which frequency() can answer.
        EXPECT_GT(hertz, last + 10) << kmh << " km/h";
        last = hertz;
    }
    // Standing, the engine idles below the clip's own pitch; at top speed it runs well above it.
    body.setVelocity({});
    render(0.05f);
    EXPECT_LT(frequency(render(0.5f).left), 300.0 * 0.9);
}

TEST_F(SoundPlayerTest, AVehiclesTyresRollOnlyWhileItMoves) {
    // The 1200 Hz tone stands in for the tyre clip under the name the player looks for, so it can
    // be told from the engine's 300 Hz one. It is in place before the first render.
    std::filesystem::copy_file(clips / "High.wav", clips / "TyresGravel.wav");
    GameObject& truck = world.createObject("Truck");
    auto& body = truck.addComponent<Rigidbody>();
    body.setUseGravity(false);
    truck.addComponent<VehicleController>();
    auto& engine = world.createObject("Engine", &truck.transform()).addComponent<AudioSource>();
    engine.setClip({"Low", 1.0f});
    engine.setLoop(true);
    engine.play();
    sources.push_back(&engine);
    // Rolling at full loudness the tyres run at 1.2 times their clip's pitch: 1440 Hz.
    EXPECT_LT(amplitudeAt(render(0.2f).left, 1440), 1e-3);
    // At rest the tyres hold no voice at all, rather than a silent one.
    EXPECT_EQ(player->voices(), 1u);
    body.setVelocity({0, 0, 10});
    render(0.05f);
    EXPECT_GT(amplitudeAt(render(0.2f).left, 1440), 0.05);
    EXPECT_EQ(player->voices(), 2u);
    engine.stop(); // the engine off, the tyres fall quiet with it
    render(0.05f);
    EXPECT_EQ(player->voices(), 0u);
}

TEST_F(SoundPlayerTest, MusicAndEffectsVolumesScaleOnlyTheirOwnVoices) {
    AudioSource& music = source("Low", {}, false);
    music.setMusic(true);
    source("High", {}, false);
    const Stereo full = render(0.5f);
    const double musicFull = amplitudeAt(full.left, 300), effectFull = amplitudeAt(full.left, 1200);
    // Both readings are divisors below, so a silent baseline has to stop the test here.
    ASSERT_GT(musicFull, 0.05);
    ASSERT_GT(effectFull, 0.05);
    struct Case {
        const char* what;
        float master, musicVolume, effectsVolume;
        bool musicMuted; // the music toggle off
        double musicGain, effectGain;
    };
    for (const Case c : {Case{"music at half", 1, 0.5f, 1, false, 0.5, 1},
                         Case{"effects at a quarter", 1, 1, 0.25f, false, 1, 0.25},
                         Case{"master at half", 0.5f, 1, 1, false, 0.5, 0.5},
                         Case{"both under the master", 0.5f, 0.5f, 0.5f, false, 0.25, 0.25},
                         Case{"music off", 1, 1, 1, true, 0, 1}}) {
        SCOPED_TRACE(c.what);
        // Each case sets all three volumes and the mute, so nothing carries over from the one
        // before. The gains multiply: 0.5 under a master of 0.5 leaves 0.25.
        world.audio().listenerVolume = c.master;
        world.audio().musicVolume = c.musicVolume;
        world.audio().effectsVolume = c.effectsVolume;
        music.setMute(c.musicMuted);
        render(0.05f);
        const Stereo out = render(0.5f);
        EXPECT_NEAR(amplitudeAt(out.left, 300) / musicFull, c.musicGain, 0.03);
        EXPECT_NEAR(amplitudeAt(out.left, 1200) / effectFull, c.effectGain, 0.03);
    }
}

TEST_F(SoundPlayerTest, APausedGameHoldsItsClipsAndVoicesCountWhatSounds) {
    source("Low", {});
    render(0.05f);
    EXPECT_EQ(player->voices(), 1u);
    // A time scale of 0 is the pause. The voice stops counting while held and counts again on
    // resuming, without another play().
    world.time().setScale(0.0f);
    EXPECT_LT(rms(render(0.2f).left), 1e-4);
    EXPECT_EQ(player->voices(), 0u);
    world.time().setScale(1.0f);
    EXPECT_GT(rms(render(0.2f).left), 0.01);
    EXPECT_EQ(player->voices(), 1u);
}

TEST_F(SoundPlayerTest, OneShotsSoundOnceEachAndNotAgainWhenTheirSourceComesBack) {
    AudioSource& s = source("Low", {});
    // Ends the source's own loop first, so that the voices counted below are one-shots.
    s.stop();
    render(0.01f);
    s.playOneShot({"High", 1.0f});
    s.playOneShot({"High", 1.0f});
    s.playOneShot({"Low", 1.0f});
    render(0.01f);
    // Three requests, two voices: the second High in the same frame adds none.
    EXPECT_EQ(player->voices(), 2u) << "one of each clip";
    s.gameObject().setActive(false); // the window no longer hands it over
    sources.clear();
    render(0.01f);
    // Well under a tenth of a second of the 1 s clips has been rendered, so they were cut off with
    // their source and did not simply run out.
    EXPECT_EQ(player->voices(), 0u);
    s.gameObject().setActive(true);
    sources.push_back(&s);
    render(0.01f);
    EXPECT_EQ(player->voices(), 0u) << "its old one-shots stay played";
}

TEST_F(SoundPlayerTest, StrikesAreHeardByWeightAndOnlyAFewAtOnce) {
    // Impacts the physics noted in this frame; without clips of their own they use the fixture's.
    std::filesystem::copy_file(clips / "Low.wav", clips / "ImpactLight.wav");
    std::filesystem::copy_file(clips / "High.wav", clips / "ImpactHeavy.wav");
    world.frame();
    const std::uint64_t frame = world.time().frameCount();
    // The last argument picks the outcome: 5 plays the light clip, 1000 the heavy one, and 0.5
    // makes no voice, hence two voices.
    world.audio().cues.impact(frame, {0, 0, 1}, 5.0f);
    world.audio().cues.impact(frame, {0, 0, 1}, 1000.0f);
    world.audio().cues.impact(frame, {0, 0, 1}, 0.5f); // too soft to hear
    const Stereo out = render(0.1f);
    EXPECT_EQ(player->voices(), 2u);
    EXPECT_GT(amplitudeAt(out.left, 1200), 2 * amplitudeAt(out.left, 300)); // the heavy one louder
    // No world frame has passed since, so the cues are still this frame's and must not start a
    // second time.
    render(0.01f);
    EXPECT_EQ(player->voices(), 2u) << "a frame's strikes are heard once, however often the window draws";
    world.frame();
    for (int i = 0; i < 10; ++i) {
        world.audio().cues.impact(world.time().frameCount(), {0, 0, 1}, 1000.0f);
    }
    render(0.01f);
    // Ten strikes were asked for. The two earlier ones are still within their 1 s clips, so the
    // limit covers old and new strikes together.
    EXPECT_EQ(player->voices(), SoundPlayer::maxImpacts);
}

TEST_F(SoundPlayerTest, TheHydraulicsSoundWhileAJointMovesAndFadeWhenItStops) {
    std::filesystem::copy_file(clips / "Low.wav", clips / "Hydraulic.wav");
    // The cue has to be given again in each frame for as long as the joint moves.
    for (int i = 0; i < 12; ++i) {
        world.frame();
        world.audio().cues.jointMoved(world.time().frameCount(), {0, 0, 1});
        render(1.0f / 60);
    }
    EXPECT_EQ(player->voices(), 1u);
    EXPECT_GT(rms(render(0.05f).left), 0.05);
    // Frames go by without a cue, and within 12 of them the voice has to be gone, not merely
    // quiet.
    for (int i = 0; i < 12; ++i) {
        world.frame();
        render(1.0f / 60);
    }
    EXPECT_EQ(player->voices(), 0u);
}

} // namespace
} // namespace sw::test
