#include "bench/BenchEngine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// A behaviour with a little per-frame work, like a spinning marker.
struct Spinner : sw::Component {
    float speed = 30.0f;
    void update() override { transform().rotate(sw::Vec3::up(), speed * world().time().deltaTime()); }
};

void frameWithActiveBehaviours(benchmark::State& state) {
    sw::bench::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        engine.world->createObject("spinner").addComponent<Spinner>();
    }
    engine.world->frame(); // starts
    for (auto _ : state) {
        engine.world->frame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(frameWithActiveBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A behaviour whose per-frame callback only counts: what is left is the cost of the frame's dispatch.
struct Counter : sw::Component {
    int count = 0;
    void update() override { ++count; }
};

// A whole frame against a bare loop of the same virtual calls over the same components, timed in the same
// run; "ratio" is the frame's time over the bare loop's.
template <class Behaviour>
void frameAgainstBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    sw::bench::Engine engine;
    std::vector<sw::Component*> behaviours;
    for (int i = 0; i < state.range(0); ++i) {
        behaviours.push_back(&engine.world->createObject("behaviour").addComponent<Behaviour>());
    }
    engine.world->frame(); // starts
    Clock::duration frame{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto begin = Clock::now();
        engine.world->frame();
        const auto between = Clock::now();
        for (sw::Component* behaviour : behaviours) {
            behaviour->update();
        }
        frame += between - begin;
        bare += Clock::now() - between;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frame_us"] = std::chrono::duration<double, std::micro>(frame).count() / iterations;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
    state.counters["ratio"] = static_cast<double>(frame.count()) / static_cast<double>(bare.count());
}
BENCHMARK(frameAgainstBareLoop<Counter>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAgainstBareLoop<Spinner>)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
