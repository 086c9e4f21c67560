#pragma once

#include "platform/PlatformTypes.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <memory>

namespace sw::bench {

// A world with the engine's types, an in-memory store and headless services.
struct Engine {
    TypeRegistry registry;
    SettingsStore settings = SettingsStore::inMemory();
    HeadlessServices services;
    std::unique_ptr<World> world;

    Engine() {
        registerPlatformTypes(registry);
        world = std::make_unique<World>(registry, settings, services);
    }
};

} // namespace sw::bench
