#include "bench/BenchEngine.h"

#include <benchmark/benchmark.h>
#include <memory>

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

} // namespace
