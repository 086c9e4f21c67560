/*
 * Owns the parts of the headless program and fixes the order in which they are built and taken
 * down. The world is built on the registry, the settings store and the services, so it starts last
 * and goes first. A restart replaces the world and the store but keeps the registry, the services
 * and the folder lock. Options changed along the way are stored, and each new world is set up from
 * them.
 */
#include "app/GameHost.h"

#include "app/demo/DemoTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/TypeRegistry.h"

namespace sitework {

namespace {

// Settles the folder once, so the lock and each opening of the store, including after a restart,
// use the same path.
GameHostOptions withDataFolder(GameHostOptions options) {
    options.dataDir = GameHost::dataFolder(options);
    return options;
}

// A content folder without a build list is fine for scenarios that bring their own.
sw::BuildList readBuildList(const std::filesystem::path& contentDir) {
    const auto file = contentDir / "scenes.json";
    return std::filesystem::exists(file) ? sw::BuildList::read(file) : sw::BuildList();
}

} // namespace

std::filesystem::path GameHost::dataFolder(const GameHostOptions& options) {
    return options.dataDir.empty() ? sw::SettingsStore::defaultDataDir() : options.dataDir;
}

// Members are initialized in the order the class declares them, so the lock is held before the
// body opens the settings store.
GameHost::GameHost(GameHostOptions options)
    : options_(withDataFolder(std::move(options)))
    , buildList_(readBuildList(options_.contentDir))
    , folderLock_(options_.dataDir) {
    registerTypes(registry_);
    settings_ = std::make_unique<sw::SettingsStore>(options_.dataDir, *options_.errors);
    services_ = std::make_unique<sw::HeadlessServices>();
    startWorld();
}

void GameHost::registerTypes(sw::TypeRegistry& registry) {
    sw::registerPlatformTypes(registry);
    registerGameTypes(registry);
    registerDemoTypes(registry);
}

GameHost::~GameHost() {
    // After quit() there is no world left and this returns at once, so the world is not quit a
    // second time.
    stopWorld();
    settings_.reset();
    registry_.resetStatics();
}

bool GameHost::quit() {
    return stopWorld();
}

void GameHost::startWorld() {
    world_ = std::make_unique<sw::World>(registry_, *settings_, *services_);
    world_->log().echoTo(options_.logEcho);
    world_->scenes().setBuildList(buildList_);
    world_->time().setFrameTime(options_.frameTime);
    world_->random().seed(options_.seed);
    world_->setQualityLevel(options_.qualityLevel);
}

bool GameHost::stopWorld() {
    if (!world_) {
        return true;
    }
    const bool saved = world_->quit();
    world_.reset();
    // Then what the world wrote as it went; after a failed save, trying again at once would only wait again.
    return saved && settings_->commitBeforeExit();
}

void GameHost::restart() {
    const bool saved = stopWorld();
    settings_.reset();
    registry_.resetStatics();
    settings_ = std::make_unique<sw::SettingsStore>(options_.dataDir, *options_.errors);
    startWorld();
    // Thrown only now, so that a caller who catches it has a host with a running world.
    if (!saved) {
        throw sw::SettingsError("the settings could not be saved before the restart");
    }
}

// Needs a running world, as do the two setters below; after quit() there is none.
void GameHost::setBuildList(sw::BuildList list) {
    buildList_ = std::move(list);
    world_->scenes().setBuildList(buildList_);
}

void GameHost::setFrameTime(float seconds) {
    options_.frameTime = seconds;
    world_->time().setFrameTime(seconds);
}

void GameHost::setSeed(std::uint32_t seed) {
    // Stored as well as applied, because startWorld reads the options: after setSeed(7), a
    // restarted world is seeded with 7 again.
    options_.seed = seed;
    world_->random().seed(seed);
}

} // namespace sitework
