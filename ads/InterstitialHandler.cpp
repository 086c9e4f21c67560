/*
 * Runs a load, show and reload cycle for one ad unit. Starting makes the first request unless ads
 * were removed, and the service then reports back through the handlers set with that request.
 * Showing never loads anything itself; the closed notification is what leads to the next request.
 */
#include "ads/InterstitialHandler.h"

#include "ads/AdsMediatorManager.h"
#include "ads/WhileAlive.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace {
using Format = sw::AdService::Format;
} // namespace

void InterstitialHandler::registerType(sw::TypeRegistry& registry) {
    registry.add<InterstitialHandler>("InterstitialHandler")
        .field("interstitialID", &InterstitialHandler::interstitialID)
        .field("keepAcrossLoads", &InterstitialHandler::keepAcrossLoads)
        .op("requestInterstitial", &InterstitialHandler::requestInterstitial)
        .op("ShowInterstitial", &InterstitialHandler::ShowInterstitial);
}

void InterstitialHandler::start() {
    if (AdsMediatorManager::adsNotRemoved(world())) {
        requestInterstitial();
    }
    if (keepAcrossLoads) {
        world().dontDestroyOnLoad(gameObject());
    }
}

void InterstitialHandler::requestInterstitial() {
    sw::AdService& ads = world().services().ads();
    // On the first request nothing is held, so nothing is destroyed. Later the stored name is used
    // rather than interstitialID, which may have been changed since.
    if (interstitial) {
        ads.destroy(Format::Interstitial, *interstitial);
    }
    interstitial = interstitialID;

    sw::AdService::Handlers handlers;
    handlers.loaded = logWhileAlive(*this, "HandleInterstitialLoaded event received");
    handlers.loadFailed =
        logWhileAlive(*this, "HandleInterstitialFailedToLoad event received with message: ");
    handlers.opened = logWhileAlive(*this, "HandleInterstitialOpened event received");
    handlers.closed = whileAlive(*this, [](InterstitialHandler& h) { h.closed(); });
    // The handlers go in before the load, so that no notification of this load can come before
    // there is something to receive it.
    ads.setHandlers(Format::Interstitial, interstitialID, std::move(handlers));
    ads.load(Format::Interstitial, interstitialID);
}

void InterstitialHandler::ShowInterstitial() {
    if (IsInterstitialReady()) {
        world().services().ads().show(Format::Interstitial, *interstitial);
    }
}

bool InterstitialHandler::IsInterstitialReady() {
    // The empty test comes first, so asking before the first request gives false instead of
    // reading an empty optional.
    return interstitial && world().services().ads().isLoaded(Format::Interstitial, *interstitial);
}

void InterstitialHandler::closed() {
    requestInterstitial();
    world().log().info("HandleInterstitialClosed event received");
}

} // namespace sitework
