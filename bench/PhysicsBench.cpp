#include "bench/BenchEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace sw;

// Counts the trigger stays it hears, so the callbacks have somewhere to go.
struct StayCounter : Component {
    long stays = 0;
    void onTriggerStay(Collider&) override { ++stays; }
    void onCollisionStay(const Collision&) override { ++stays; }
};

GameObject& box(World& world, Vec3 at, bool body, bool trigger = false, Vec3 size = Vec3::one()) {
    GameObject& object = world.createObject("Box");
    object.transform().setPosition(at);
    auto& collider = object.addComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    if (body) {
        object.addComponent<Rigidbody>();
    }
    return object;
}

// A site of `count` colliders, nearly all at rest: crates asleep on the ground, static blocks, and one
// trigger zone in a hundred with a resting crate in it. Returns the crates.
std::vector<Rigidbody*> buildSite(World& world, int count) {
    world.createObject("Ground").addComponent<GroundCollider>();
    std::vector<Rigidbody*> crates;
    const int zones = count / 100;
    const int cratesLoose = count * 4 / 10;
    const int blocks = count - 1 - 2 * zones - cratesLoose;
    const int row = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    int slot = 0;
    auto next = [&] {
        const int i = slot++;
        return Vec3{4.0f * static_cast<float>(i % row), 0.5f, 4.0f * static_cast<float>(i / row)};
    };
    for (int i = 0; i < zones; ++i) {
        const Vec3 at = next();
        box(world, at + Vec3{0, 1.0f, 0}, false, true, {3, 3, 3}).addComponent<StayCounter>();
        crates.push_back(box(world, at, true).getComponent<Rigidbody>());
    }
    for (int i = 0; i < cratesLoose; ++i) {
        crates.push_back(box(world, next(), true).getComponent<Rigidbody>());
    }
    for (int i = 0; i < blocks; ++i) {
        box(world, next(), false);
    }
    return crates;
}

// Either a whole frame holding exactly one physics step (the engine's loops over every behaviour included),
// or the physics step alone.
template <bool wholeFrame>
void restingSite(benchmark::State& state) {
    bench::Engine engine;
    World& world = *engine.world;
    world.time().setFrameTime(Time::fixedStep); // one physics step per frame
    const std::vector<Rigidbody*> crates = buildSite(world, static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i) { // settle and fall asleep
        world.frame();
    }
    const std::uint64_t before = world.physics().stepCount();
    for (auto _ : state) {
        if (wholeFrame) {
            world.frame();
        } else {
            world.physics().step(Time::fixedStep);
        }
    }
    if (world.physics().stepCount() - before != static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("a frame did not hold exactly one physics step");
    }
    long asleep = 0;
    for (const Rigidbody* crate : crates) {
        asleep += crate->isSleeping() ? 1 : 0;
    }
    state.counters["asleep"] = static_cast<double>(asleep) / static_cast<double>(crates.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void physicsStep(benchmark::State& state) {
    restingSite<false>(state);
}
void frameWithOnePhysicsStep(benchmark::State& state) {
    restingSite<true>(state);
}
BENCHMARK(physicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithOnePhysicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
