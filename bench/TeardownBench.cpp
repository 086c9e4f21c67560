#include "bench/BenchEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// Destroying a whole scene's worth of objects in one frame: the time per object should not grow with their
// number (compare the items per second of 2,000 and 8,000). Bodies are torn down as a mission's are, resting
// on the ground.
namespace {

// A behaviour that hears its own end, like most of a scene's components.
struct Listener : sw::Component {
    int heard = 0;
    void onDestroy() override { ++heard; }
};

// Bodies on the ground rest on one ground collider, which goes last.
enum class Shape { Roots, ChildrenOfOneParent, BodiesOnGround };

// Builds `count` objects of the shape, lets them have their first physics step (the first frame is shorter
// than a step), and returns how long destroying them all in one frame takes.
std::chrono::steady_clock::duration timedTeardown(Shape shape, int count) {
    sw::bench::Engine engine;
    sw::World& world = *engine.world;
    sw::GameObject& parent = world.createObject("parent");
    std::vector<sw::GameObject*> made;
    const bool onGround = shape == Shape::BodiesOnGround;
    for (int i = 0; i < count; ++i) {
        sw::Transform* under = shape == Shape::Roots ? nullptr : &parent.transform();
        sw::GameObject& object = world.createObject("object", under);
        object.addComponent<Listener>();
        if (onGround) {
            // A unit box at 0.5 stands on the ground.
            object.transform().setPosition(
                {static_cast<float>(i % 100) * 3.0f, 0.5f, static_cast<float>(i / 100) * 3.0f});
            object.addComponent<sw::BoxCollider>();
            object.addComponent<sw::Rigidbody>();
        }
        made.push_back(&object);
    }
    if (onGround) {
        sw::GameObject& ground = world.createObject("ground");
        ground.addComponent<sw::GroundCollider>();
        made.push_back(&ground);
    }
    world.frame();
    world.frame();
    const auto begin = std::chrono::steady_clock::now();
    for (sw::GameObject* object : made) {
        world.destroy(*object);
    }
    world.frame();
    return std::chrono::steady_clock::now() - begin;
}

void teardown(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(timedTeardown(shape, count)).count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void teardownRoots(benchmark::State& state) {
    teardown(state, Shape::Roots);
}
void teardownChildrenOfOneParent(benchmark::State& state) {
    teardown(state, Shape::ChildrenOfOneParent);
}
void teardownBodiesOnGround(benchmark::State& state) {
    teardown(state, Shape::BodiesOnGround);
}
// The teardown of 2,000 and of 8,000 objects of one shape, timed in turn in the same run; "ratio" is the big
// teardown's time over the small one's, 4 when the cost per object does not grow.
void teardownScaling(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto shape = static_cast<Shape>(state.range(0));
    Clock::duration spent[2]{};
    for (auto _ : state) {
        spent[0] += timedTeardown(shape, 2000);
        spent[1] += timedTeardown(shape, 8000);
    }
    state.counters["ratio"] = static_cast<double>(spent[1].count()) / static_cast<double>(spent[0].count());
}

BENCHMARK(teardownRoots)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(teardownChildrenOfOneParent)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(teardownBodiesOnGround)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(teardownScaling)
    ->ArgName("shape")
    ->Arg(static_cast<int>(Shape::Roots))
    ->Arg(static_cast<int>(Shape::ChildrenOfOneParent))
    ->Arg(static_cast<int>(Shape::BodiesOnGround))
    ->Unit(benchmark::kMillisecond);

// A mission's machines at rest on the ground: `count` trucks on four wheels, each with a crate on its bed and
// one beside it, all destroyed in one frame, as leaving a mission destroys them.
std::chrono::steady_clock::duration timedMachinesTeardown(int count) {
    sw::bench::Engine engine;
    sw::World& world = *engine.world;
    std::vector<sw::GameObject*> made;
    auto crate = [&](sw::Vec3 at) {
        sw::GameObject& object = world.createObject("crate");
        object.transform().setPosition(at);
        object.addComponent<sw::BoxCollider>();
        object.addComponent<sw::Rigidbody>().setMass(200.0f);
        made.push_back(&object);
    };
    for (int i = 0; i < count; ++i) {
        const sw::Vec3 at{static_cast<float>(i % 10) * 12.0f, 0.5f, static_cast<float>(i / 10) * 12.0f};
        sw::GameObject& truck = world.createObject("truck");
        truck.transform().setPosition(at);
        truck.addComponent<sw::Rigidbody>().setMass(4000.0f);
        auto& chassis = truck.addComponent<sw::BoxCollider>();
        chassis.setSize({2.4f, 1.5f, 6.0f});
        chassis.setCenter({0, 0.75f, 0});
        truck.addComponent<sw::VehicleController>();
        for (const sw::Vec3 corner :
             {sw::Vec3{-1, 0, 2.4f}, sw::Vec3{1, 0, 2.4f}, sw::Vec3{-1, 0, -2.4f}, sw::Vec3{1, 0, -2.4f}}) {
            sw::GameObject& wheel = world.createObject("wheel", &truck.transform());
            wheel.transform().setLocalPosition(corner);
            wheel.addComponent<sw::WheelCollider>();
        }
        made.push_back(&truck);
        crate(at + sw::Vec3{0, 2.2f, -1.5f});
        crate(at + sw::Vec3{4, 0, 0});
    }
    sw::GameObject& ground = world.createObject("ground");
    ground.addComponent<sw::GroundCollider>();
    made.push_back(&ground);
    for (int i = 0; i < 150; ++i) { // standing, the crates asleep
        world.frame();
    }
    const auto begin = std::chrono::steady_clock::now();
    for (sw::GameObject* object : made) {
        world.destroy(*object);
    }
    world.frame();
    return std::chrono::steady_clock::now() - begin;
}

void teardownMachinesOnGround(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(timedMachinesTeardown(count)).count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Each run builds and settles its site first: a few runs are enough.
BENCHMARK(teardownMachinesOnGround)
    ->Arg(30)
    ->Arg(120)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
