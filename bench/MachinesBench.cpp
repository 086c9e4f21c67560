#include "app/GameHost.h"
#include "machines/Player.h"
#include "machines/SliderHandler.h"
#include "missions/ground/TuckScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace sitework {
namespace {

// A site of working dump trucks: every frame each tips its body and swings its gate under the sliders, runs
// its rig (engine note, four wheels) and its park bar step; half of them stand in park zones, so the shared
// bar holds still while every physics step brings their stay calls.
struct Site {
    sw::TypeRegistry registry;
    sw::SettingsStore settings = sw::SettingsStore::inMemory();
    sw::HeadlessServices services;
    std::unique_ptr<sw::World> world;
    sw::Image* bar = nullptr;

    explicit Site(int machines) {
        sitework::GameHost::registerTypes(registry);
        world = std::make_unique<sw::World>(registry, settings, services);
        bar = &world->createObject("Bar").addComponent<sw::Image>();
        bar->setFillAmount(0.5f);
        for (int i = 0; i < machines; ++i) {
            addTruck(static_cast<float>(i) * 10.0f, i % 2 == 0, *bar);
        }
        SliderHandler::Slider1Val = 1.0f;
        SliderHandler::Slider2Val = -1.0f;
    }
    ~Site() { registry.resetStatics(); }

    void addTruck(float x, bool parked, sw::Image& bar) {
        sw::GameObject& truck = world->createObject("Truck");
        truck.transform().setPosition({x, 1, 0});
        truck.addComponent<sw::Rigidbody>().setIsKinematic(true);
        truck.addComponent<sw::BoxCollider>().setSize({2, 1, 4});
        sw::GameObject& body = world->createObject("Body", &truck.transform());
        sw::GameObject& gate = world->createObject("Gate", &body.transform());
        auto& dump = truck.addComponent<TuckScript>();
        dump.truckBackSide = &body;
        dump.TruckGate = &gate;
        dump.filler = &bar;
        auto& rig = truck.addComponent<Player>();
        rig.IsMachineMoving = true;
        rig.EngineSound = &world->createObject("Engine", &truck.transform()).addComponent<sw::AudioSource>();
        rig.wheels.WheelRotationSpeed = 90.0f;
        for (int w = 0; w < 4; ++w) {
            rig.wheels.Objects.emplace_back(&world->createObject("Wheel", &truck.transform()));
        }
        if (parked) {
            sw::GameObject& zone = world->createObject("Zone");
            zone.setTag("park");
            zone.transform().setPosition({x, 1, 0});
            auto& volume = zone.addComponent<sw::BoxCollider>();
            volume.setIsTrigger(true);
            volume.setSize({6, 3, 9});
        }
    }
};

void frameOfWorkingMachines(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) {
        site.world->frame(); // starts, first contacts
    }
    for (auto _ : state) {
        site.world->frame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items: machines");
    // Still within 0..1 after the run: the bar drained only in the frames before the first stays.
    state.counters["bar"] = site.bar->fillAmount();
}
BENCHMARK(frameOfWorkingMachines)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sitework
