#include "bench/BenchEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"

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
    collider.setSize(size);
    collider.setIsTrigger(trigger);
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
// or the physics step alone, on a resting site far bigger than a mission's: Bullet's own step walks every
// body, so the cost grows with the site.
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

// A working site: 20 trucks driving in circles, 20 loads swinging from crane hooks, 200 pieces resting on the
// ground and 50 trigger zones, half of them across the trucks' rings.
void buildWorkingSite(World& world) {
    world.createObject("Ground").addComponent<GroundCollider>();
    for (int i = 0; i < 20; ++i) {
        const Vec3 at{40.0f * static_cast<float>(i % 5), 0.7f, 40.0f * static_cast<float>(i / 5)};
        GameObject& truck = box(world, at, true, false, {2.4f, 1.5f, 6.0f});
        truck.getComponent<BoxCollider>()->setCenter({0, 0.75f, 0});
        truck.getComponent<Rigidbody>()->setMass(4000.0f);
        auto& controller = truck.addComponent<VehicleController>();
        controller.throttle = true;
        controller.right = true;
        controller.maxSpeed = 25.0f;
        for (const Vec3 corner :
             {Vec3{-1, 0, 2.4f}, Vec3{1, 0, 2.4f}, Vec3{-1, 0, -2.4f}, Vec3{1, 0, -2.4f}}) {
            GameObject& wheel = world.createObject("Wheel", &truck.transform());
            wheel.transform().setLocalPosition(corner);
            wheel.addComponent<WheelCollider>();
        }
        box(world, at + Vec3{8, 1.5f, 0}, false, true, {6, 3, 4}).addComponent<StayCounter>();
    }
    for (int i = 0; i < 20; ++i) {
        const Vec3 top{40.0f * static_cast<float>(i % 5) + 20.0f, 12,
                       200.0f + 10.0f * static_cast<float>(i / 5)};
        GameObject& hook = box(world, top, true, false, {0.3f, 0.3f, 0.3f});
        hook.getComponent<Rigidbody>()->setIsKinematic(true);
        GameObject& load = box(world, top + Vec3{1.0f, -3, 0}, true, false, {0.3f, 3, 0.3f});
        load.getComponent<Rigidbody>()->setMass(500.0f);
        auto& joint = load.addComponent<HingeJoint>();
        joint.anchor = {0, 3, 0};
        joint.axis = Vec3::forward();
        joint.connectedBody = hook.getComponent<Rigidbody>();
    }
    for (int i = 0; i < 200; ++i) {
        box(world, {3.0f * static_cast<float>(i % 20), 0.5f, -20.0f - 3.0f * static_cast<float>(i / 20)},
            true);
    }
    for (int i = 0; i < 30; ++i) {
        box(world, {3.0f * static_cast<float>(i % 10), 1.5f, -20.0f - 9.0f * static_cast<float>(i / 10)},
            false, true, {3, 3, 3})
            .addComponent<StayCounter>();
    }
}

void workingSiteStep(benchmark::State& state) {
    bench::Engine engine;
    World& world = *engine.world;
    world.time().setFrameTime(Time::fixedStep);
    buildWorkingSite(world);
    for (int i = 0; i < 100; ++i) { // trucks under way, pieces settled
        world.frame();
    }
    for (auto _ : state) {
        world.frame();
    }
}
BENCHMARK(workingSiteStep)->Unit(benchmark::kMicrosecond);

} // namespace
