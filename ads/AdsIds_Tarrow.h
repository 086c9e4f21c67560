#pragma once

#include "platform/Component.h"

#include <string>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Starts the second advertising service and the analytics service when the game starts.
class AdsIds_Tarrow : public sw::Component {
public:
    // The game's identifier at the second advertising service.
    std::string adsGameId = "0000000";

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void start() override;
};

} // namespace sitework
