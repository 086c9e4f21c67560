/*
 * Passes the active scene's name, the current activity and a wait time to an Android object
 * reached through the bridge. The state is static, so it belongs to the program and not to one
 * component. StartListening, SetHandler and UpdateWaitTime each run firstUse first, because it
 * fetches the objects their calls need.
 */
#include "ads/PrefListner.h"

#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace Brinehall {

std::string PrefListner::appId = "1";
sw::AndroidObject PrefListner::engineInitializer;
sw::AndroidObject PrefListner::mActivity;
bool PrefListner::used_ = false;
bool PrefListner::listening_ = false;

namespace {
constexpr const char* savedStatisticsKey = "isSavedStatistis";
} // namespace

void PrefListner::registerType(sw::TypeRegistry& registry) {
    // Both flags are registered as statics, so a program restart returns them to false and the new
    // world fetches the Android objects and subscribes again. The two objects need no reset, since
    // firstUse overwrites them.
    registry.add<PrefListner>("PrefListner")
        .staticVar("appId", &PrefListner::appId)
        .staticVar("used", &PrefListner::used_)
        .staticVar("listening", &PrefListner::listening_);
}

void PrefListner::awake() {
    StartListening(world());
    SetHandler(world());
}

// Once per program, before anything is said to the Android side.
void PrefListner::firstUse(sw::World& world) {
    if (used_) {
        return;
    }
    used_ = true;
    sw::AndroidBridge& android = world.services().android();
    mActivity = android.currentActivity();
    engineInitializer = android.callStatic(bridgeClass, "getInstance", {mActivity});
    if (world.settings().getInt(savedStatisticsKey) == 0) {
        world.settings().setInt(savedStatisticsKey, 1);
        world.settings().commit();
    }
}

// A second call does not subscribe twice: every load is reported once.
void PrefListner::StartListening(sw::World& world) {
    firstUse(world);
    // Comes before the listening test, so a repeated call still reports the current scene and only
    // skips the subscription.
    reportActiveScene(world);
    if (listening_) {
        return;
    }
    listening_ = true;
    // The listener keeps a reference to the world, so it must not outlive it; it is added to that
    // same world's scenes.
    world.scenes().addLoadListener([&world](sw::Scene&) { reportActiveScene(world); });
}

void PrefListner::SetHandler(sw::World& world) {
    firstUse(world);
    world.services().android().call(engineInitializer, "SetHandler", {mActivity});
}

void PrefListner::UpdateWaitTime(sw::World& world, std::int64_t waitTime) {
    firstUse(world);
    world.services().android().call(engineInitializer, "updateWaitTime", {waitTime});
}

void PrefListner::reportActiveScene(sw::World& world) {
    const sw::Scene* active = world.scenes().activeScene();
    // With no active scene the name is sent as an empty string.
    world.services().android().call(engineInitializer, "CurrentLoadedScene",
                                    {mActivity, active ? active->name() : std::string(),
                                     std::string(unknownLevel), std::string(unknownLevel)});
}

} // namespace Brinehall

} // namespace sitework
