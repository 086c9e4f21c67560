#pragma once

#include "platform/SceneManager.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>

namespace sitework {

struct GameHostOptions {
    std::filesystem::path dataDir;                // empty: SettingsStore::defaultDataDir()
    std::filesystem::path contentDir = "content"; // holds scenes.json, the build list
    float frameTime = 1.0f / 60.0f;               // unscaled seconds per frame
    std::uint32_t seed = 1;                       // of world.random()
    int qualityLevel = 2;                         // the world's at its start, and again after a restart
    std::ostream* logEcho = nullptr;              // where the debug log is echoed as it is written
    std::ostream* errors = &std::cerr;            // where the settings store tells the player of trouble
};

// The headless program: the registered types, the settings store in the data folder, the headless services
// and the world with the build list, a fixed frame time and a seeded random.
class GameHost {
public:
    // Throws sw::SettingsError when the data folder cannot be used or another game uses it, and
    // sw::SceneError for a bad build list.
    explicit GameHost(GameHostOptions options);
    // The data folder the options name: theirs, or the default one.
    static std::filesystem::path dataFolder(const GameHostOptions& options);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    // The program ends: the world goes, the settings are committed and class statics return to their
    // program-start values, so a later program in this process starts as a fresh one would. Never throws;
    // settings that cannot be saved are reported on `errors`.
    ~GameHost();

    // The program quits: the world goes and the settings are committed, waiting a little for a lock held
    // elsewhere. False when they could not be saved (told on `errors`); the program should exit with a
    // failure.
    bool quit();

    // A program restart: the world goes, the settings are committed and closed, class statics return to their
    // program-start values, and a fresh world starts on the store reopened from disk. The services stay (they
    // stand for the world outside the program), with their recorded calls; handlers of the old world are
    // dropped. Throws sw::SettingsError, after restarting, when the settings could not be saved first.
    void restart();

    // Every component type of the program: the engine's, the game's and the demo's.
    static void registerTypes(sw::TypeRegistry& registry);

    sw::World& world() { return *world_; }
    sw::TypeRegistry& registry() { return registry_; }
    sw::SettingsStore& settings() { return *settings_; }
    sw::HeadlessServices& services() { return *services_; }
    const GameHostOptions& options() const { return options_; }

    // These last across restarts.
    void setBuildList(sw::BuildList list);
    void setFrameTime(float seconds);
    void setSeed(std::uint32_t seed);

private:
    void startWorld();
    bool stopWorld(); // false when the settings could not be saved

    GameHostOptions options_;
    sw::TypeRegistry registry_;
    sw::BuildList buildList_;
    sw::DataFolderLock folderLock_; // held across restarts, until the program ends
    std::unique_ptr<sw::SettingsStore> settings_;
    std::unique_ptr<sw::HeadlessServices> services_;
    std::unique_ptr<sw::World> world_;
};

} // namespace sitework
