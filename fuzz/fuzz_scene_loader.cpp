// Scene file text -> load into a world -> two frames. Any crash, sanitizer report or escaping exception is a
// finding; a file that does not load must only be a logged error.
#include "app/GameHost.h"
#include "fuzz/FuzzFolder.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sw::TypeRegistry registry = [] {
        sw::TypeRegistry types;
        sitework::GameHost::registerTypes(types);
        return types;
    }();
    const auto file = sitework::fuzz::scratchFolder() / "scene.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream quiet;
    sw::SettingsStore settings = sw::SettingsStore::inMemory(quiet);
    sw::HeadlessServices services;
    {
        sw::World world(registry, settings, services);
        world.scenes().loadSceneFile(file);
        world.frame();
        world.frame();
    }
    registry.resetStatics();
    return 0;
}
