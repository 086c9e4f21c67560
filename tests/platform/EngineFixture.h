#pragma once

#include "platform/PlatformTypes.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <memory>
#include <string>
#include <vector>

namespace sw::test {

// A world with the engine's own types, an in-memory store and headless services.
struct Engine {
    TypeRegistry registry;
    SettingsStore settings = SettingsStore::inMemory();
    HeadlessServices services;
    std::unique_ptr<World> world;

    explicit Engine(std::initializer_list<void (*)(TypeRegistry&)> extraTypes = {}) {
        registerPlatformTypes(registry);
        for (auto add : extraTypes) {
            add(registry);
        }
        world = std::make_unique<World>(registry, settings, services);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->frame();
        }
    }
};

// Scene references by name or path, the way the scene loader hands them to the codecs.
class PathRefs : public RefResolver {
public:
    explicit PathRefs(World& world)
        : world_(world) {}
    GameObject* object(const std::string& reference) const override { return world_.find(reference); }

private:
    World& world_;
};

// Sets a designer field as a scene file would.
inline void readField(Component& component, std::string_view field, const nlohmann::json& value) {
    component.type()->field(field)->read(component, value, PathRefs(component.world()));
}

// Writes every callback it receives into a shared journal as "name:callback".
class Probe : public Component {
public:
    Probe() = default;
    explicit Probe(std::vector<std::string>* journal)
        : journal(journal) {}

    std::vector<std::string>* journal = nullptr;
    int updates = 0;
    int fixedUpdates = 0;
    int calls = 0;
    bool journalFrames = false; // also journal each update

    void record(const std::string& what) {
        if (journal) {
            journal->push_back(gameObject().name() + ":" + what);
        }
    }
    void awake() override { record("awake"); }
    void onEnable() override { record("enable"); }
    void start() override { record("start"); }
    // Per-frame callbacks are counted, not journalled, to keep the journal about the lifecycle.
    void update() override {
        ++updates;
        if (journalFrames) {
            record("update");
        }
    }
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { record("disable"); }
    void onDestroy() override { record("destroy"); }
    void Ping() {
        ++calls;
        record("Ping");
    }

    static void registerType(TypeRegistry& registry) {
        registry.add<Probe>("Probe").op("Ping", &Probe::Ping);
    }
};

} // namespace sw::test
