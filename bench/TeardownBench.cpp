#include "bench/BenchEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

// Destroying a whole scene's worth of objects in one frame: the time per object should not grow with their
// number (compare the items per second of 2,000 and 8,000).
namespace {

// A behaviour that hears its own end, like most of a scene's components.
struct Listener : sw::Component {
    int heard = 0;
    void onDestroy() override { ++heard; }
};

enum class Shape { Roots, ChildrenOfOneParent, Bodies };

void teardown(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        sw::bench::Engine engine;
        sw::World& world = *engine.world;
        sw::GameObject& parent = world.createObject("parent");
        std::vector<sw::GameObject*> made;
        for (int i = 0; i < count; ++i) {
            sw::Transform* under = shape == Shape::Roots ? nullptr : &parent.transform();
            sw::GameObject& object = world.createObject("object", under);
            object.addComponent<Listener>();
            if (shape == Shape::Bodies) {
                object.transform().setPosition(
                    {static_cast<float>(i % 100) * 3.0f, 1.0f, static_cast<float>(i / 100) * 3.0f});
                object.addComponent<sw::BoxCollider>();
                object.addComponent<sw::Rigidbody>();
            }
            made.push_back(&object);
        }
        world.frame();
        state.ResumeTiming();
        for (sw::GameObject* object : made) {
            world.destroy(*object);
        }
        world.frame();
        state.PauseTiming();
        engine.world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void teardownRoots(benchmark::State& state) {
    teardown(state, Shape::Roots);
}
void teardownChildrenOfOneParent(benchmark::State& state) {
    teardown(state, Shape::ChildrenOfOneParent);
}
void teardownBodies(benchmark::State& state) {
    teardown(state, Shape::Bodies);
}
BENCHMARK(teardownRoots)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(teardownChildrenOfOneParent)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(teardownBodies)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace
