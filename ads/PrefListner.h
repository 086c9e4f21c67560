#pragma once

#include "platform/Component.h"
#include "platform/services/AndroidBridge.h"

#include <cstdint>
#include <string>

namespace sw {
class TypeRegistry;
class World;
} // namespace sw

namespace sitework {

namespace Brinehall {

// The publisher's Android-side component, told which scene is loaded. Placed in the first scene, it starts
// listening and hands over the activity when it wakes.
class PrefListner : public sw::Component {
public:
    static constexpr const char* bridgeClass = "com.brinehall.EngineInitializer";
    // Loaded and unlocked levels as the Android side hears them: always unknown.
    static constexpr const char* unknownLevel = "-2";

    static std::string appId;
    // What the Android side's getInstance returned; none off Android.
    static sw::AndroidObject engineInitializer;
    static sw::AndroidObject mActivity;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Reports the active scene now and after every scene load.
    static void StartListening(sw::World& world);
    static void SetHandler(sw::World& world);
    static void UpdateWaitTime(sw::World& world, std::int64_t waitTime);

private:
    static void firstUse(sw::World& world);
    static void reportActiveScene(sw::World& world);

    static bool used_;
    static bool listening_;
};

} // namespace Brinehall

} // namespace sitework
