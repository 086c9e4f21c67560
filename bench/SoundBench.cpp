#include "bench/BenchEngine.h"
#include "frontend/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"

#include <AL/alext.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// OpenAL Soft without speakers: the mixing thread's work is not the main thread's, and is left out.
sw::AudioContext silentDevice() {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) {
        return {};
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 44100,
                                 0};
    return sw::AudioContext(open(nullptr), attributes);
}

} // namespace

// The main thread's cost of one frame's sound: 32 playing sources followed by their OpenAL sources. Half are
// engines on moving vehicles (revving with them, their tyres rolling), half placed effect loops; the game's
// own clips; the listener moves with the camera.
static void BM_SoundPlayerSync32(benchmark::State& state) {
    sw::bench::Engine engine;
    sw::World& world = *engine.world;
    sw::SoundPlayer player(std::filesystem::path(SITEWORK_SOURCE_DIR) / "content/sounds", silentDevice());
    if (!player.hasDevice()) {
        state.SkipWithError("no OpenAL loopback device");
        return;
    }
    const char* loops[] = {"EngineTruck", "EngineCrane", "Drill", "Cutter",
                           "Water",       "Concrete",    "Sand",  "Cable"};
    std::vector<sw::AudioSource*> sources;
    std::vector<sw::Rigidbody*> bodies;
    for (int i = 0; i < 32; ++i) {
        sw::GameObject& object = world.createObject("Source");
        object.transform().setPosition(
            {static_cast<float>(i % 8) * 6.0f, 0, static_cast<float>(i / 8) * 6.0f});
        if (i % 2 == 0) {
            auto& body = object.addComponent<sw::Rigidbody>();
            body.setUseGravity(false);
            object.addComponent<sw::VehicleController>();
            bodies.push_back(&body);
        }
        auto& source = object.addComponent<sw::AudioSource>();
        source.setClip({loops[i % 8], 2.0f});
        source.setLoop(true);
        source.setSpatial(true);
        source.play();
        sources.push_back(&source);
    }
    player.sync(sources, world, {}); // the clips load once
    sw::Listener listener;
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        listener.position = {std::sin(t) * 10.0f, 3.0f, std::cos(t) * 10.0f};
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->setVelocity({0, 0, 5.0f + 3.0f * std::sin(t + static_cast<float>(i))});
        }
        player.sync(sources, world, listener);
    }
    state.counters["per_source_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 32,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Every source, and the tyres of every rolling vehicle.
    if (player.voices() != sources.size() + bodies.size()) {
        state.SkipWithError("not every voice is sounding");
    }
}
BENCHMARK(BM_SoundPlayerSync32)->Unit(benchmark::kMicrosecond);
