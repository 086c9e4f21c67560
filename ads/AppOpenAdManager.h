#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

// Shows a full-screen ad when the game starts and when the player comes back to it.
class AppOpenAdManager : public sw::Component {
public:
    // Set when the second advertising service starts a rewarded video, so that coming back from that video
    // shows no app-open ad.
    static bool isInterstialAdPresent;

    static void registerType(sw::TypeRegistry& registry);
};
