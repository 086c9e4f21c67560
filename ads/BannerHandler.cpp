/*
 * Takes one banner view through creation, hidden loading, showing, hiding and destruction. The
 * first request comes from start if ads are not removed; later ones come from the mediator's show
 * walk when the unit has nothing to show. bannerView records that a view was created and isLoaded
 * that its ad arrived, and the mediator needs both before it shows the unit. Load results come
 * back through callbacks, which update isLoaded and the price-floor flag.
 */
#include "ads/BannerHandler.h"

#include "ads/AdsMediatorManager.h"
#include "ads/WhileAlive.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

void BannerHandler::registerType(sw::TypeRegistry& registry) {
    registry.add<BannerHandler>("BannerHandler")
        .field("bannerID", &BannerHandler::bannerID)
        .field("m_bannerSize", &BannerHandler::m_bannerSize)
        .field("m_bannerPosition", &BannerHandler::m_bannerPosition)
        .field("keepAcrossLoads", &BannerHandler::keepAcrossLoads)
        .field("CalledFromShow", &BannerHandler::CalledFromShow)
        .field("isLoaded", &BannerHandler::isLoaded)
        .field("notLoadDuetoEcpm", &BannerHandler::notLoadDuetoEcpm)
        .op("RequestBanner", &BannerHandler::RequestBanner)
        .op("bannerShow", &BannerHandler::bannerShow)
        .op("bannerHide", &BannerHandler::bannerHide)
        .op("DestroyBanner", &BannerHandler::DestroyBanner);
}

void BannerHandler::start() {
    // Both values must be mapped before RequestBanner passes them to the service. Changes to the
    // two source fields after this point have no effect on later requests.
    adPosition = servicePosition(m_bannerPosition);
    adSize = serviceSize(m_bannerSize);
    // With ads removed the handler stays without a view, and isBannerAvailable is false until
    // something else calls RequestBanner.
    if (AdsMediatorManager::adsNotRemoved(world())) {
        RequestBanner();
    }
    if (keepAcrossLoads) {
        world().dontDestroyOnLoad(gameObject());
    }
}

// A banner nobody can hide any more must not stay over the game.
void BannerHandler::onDestroy() {
    DestroyBanner();
}

void BannerHandler::RequestBanner() {
    // Both results of the previous load are cleared, so a unit that missed its floor starts this
    // request with a clean record.
    isLoaded = false;
    notLoadDuetoEcpm = false;
    // The old view is destroyed under the name kept in bannerView, so the right one goes even if
    // bannerID has changed since.
    DestroyBanner();
    sw::AdService& ads = world().services().ads();
    ads.createBanner(bannerID, adSize, adPosition);
    bannerView = bannerID;

    sw::AdService::Handlers handlers;
    handlers.loaded = whileAlive(*this, [](BannerHandler& h) { h.loaded(); });
    handlers.loadFailed = whileAlive(*this, [](BannerHandler& h, const std::string& m) { h.loadFailed(m); });
    handlers.opened = logWhileAlive(*this, "HandleAdOpened event received");
    handlers.closed = logWhileAlive(*this, "HandleAdClosed event received");
    // Handlers are set before the load starts, so that its result cannot arrive unheard.
    ads.setHandlers(sw::AdService::Format::Banner, bannerID, std::move(handlers));
    ads.load(sw::AdService::Format::Banner, bannerID);
    ads.hide(bannerID);
}

void BannerHandler::bannerShow() {
    // Only the view is checked here, not isLoaded; the mediator tests isBannerAvailable before it
    // calls.
    if (!bannerView) {
        return;
    }
    CalledFromShow = true;
    world().services().ads().show(sw::AdService::Format::Banner, *bannerView);
}

// Asked even without a view, so every request the game makes shows; the service hides what it has.
void BannerHandler::bannerHide() {
    world().services().ads().hide(bannerView.value_or(bannerID));
}

void BannerHandler::DestroyBanner() {
    if (!bannerView) {
        return;
    }
    world().services().ads().destroy(sw::AdService::Format::Banner, *bannerView);
    // Once this is reset, another call returns early, so onDestroy may follow an explicit
    // DestroyBanner without destroying the view twice.
    bannerView.reset();
    isLoaded = false;
}

void BannerHandler::loaded() {
    world().log().info("HandleAdLoaded event received.");
    const sw::Vec2 size = world().services().ads().bannerPixelSize(bannerID);
    world().log().info(fmt::format("Ad Height: {}, width: {}", size.y, size.x));
    isLoaded = true;
}

void BannerHandler::loadFailed(const std::string& message) {
    world().log().info("HandleFailedToReceiveAd event received with message: " + gameObject().name() + " " +
                       message);
    // A substring match also accepts the floor text inside a longer message. Other failures leave
    // the flag false, so the next show walk asks the unit again.
    if (message.find(priceFloorMessage) != std::string::npos) {
        notLoadDuetoEcpm = true;
        world().log().info("NotLoadDuetoEcpm");
    }
    isLoaded = false;
}

} // namespace sitework
