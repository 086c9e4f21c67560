#pragma once

#include "platform/Component.h"

#include <optional>
#include <string>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// One interstitial ad unit of the first advertising service: keeps an interstitial loaded and asks for the
// next one as soon as the player closes the last.
class InterstitialHandler : public sw::Component {
public:
    // Set by the mediator before it enables the handler.
    std::string interstitialID;
    // Keeps the handler when the scene it came with goes.
    bool keepAcrossLoads = false;

    // The unit whose interstitial the service holds for this handler; none before the first request.
    std::optional<std::string> interstitial;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void requestInterstitial();
    // Shows only a loaded interstitial.
    void ShowInterstitial();
    bool IsInterstitialReady();

private:
    void closed();
};

} // namespace sitework
