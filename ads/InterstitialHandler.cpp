#include "ads/InterstitialHandler.h"

#include "ads/AdsMediatorManager.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "platform/World.h"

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
    if (interstitial) {
        ads.destroy(Format::Interstitial, *interstitial);
    }
    interstitial = interstitialID;

    sw::Ref<InterstitialHandler> self(this);
    sw::AdService::Handlers handlers;
    handlers.loaded = [self] {
        if (self) {
            self->world().log().info("HandleInterstitialLoaded event received");
        }
    };
    handlers.loadFailed = [self](const std::string& message) {
        if (self) {
            self->world().log().info("HandleInterstitialFailedToLoad event received with message: " +
                                     message);
        }
    };
    handlers.opened = [self] {
        if (self) {
            self->world().log().info("HandleInterstitialOpened event received");
        }
    };
    handlers.closed = [self] {
        if (self) {
            self->closed();
        }
    };
    ads.setHandlers(Format::Interstitial, interstitialID, std::move(handlers));
    ads.load(Format::Interstitial, interstitialID);
}

void InterstitialHandler::ShowInterstitial() {
    if (IsInterstitialReady()) {
        world().services().ads().show(Format::Interstitial, *interstitial);
    }
}

bool InterstitialHandler::IsInterstitialReady() {
    return interstitial && world().services().ads().isLoaded(Format::Interstitial, *interstitial);
}

void InterstitialHandler::closed() {
    requestInterstitial();
    world().log().info("HandleInterstitialClosed event received");
}
