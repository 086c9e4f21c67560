/*
 * Keeps an app-open ad in stock and runs it through a cycle of load, show, dismissal and new load.
 * A cycle starts at the high-priced unit and steps down only on price-floor failures; a successful
 * load stores its unit in ad, which ShowAppOpenAd needs to be non-empty. The service's
 * notifications drive the rest, with an impression or a dismissal starting the next load. Two
 * guards limit shows: isShowingAd while an ad is up, and toggle just after a show. Two more flags
 * remember which banners were hidden, so that dismissal brings back only those.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/AdsMediatorManager.h"
#include "ads/BannerHandler.h"
#include "ads/WhileAlive.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

bool AppOpenAdManager::isInterstialAdPresent = false;
bool AppOpenAdManager::isShowingAd = false;

namespace {
using Format = sw::AdService::Format;

// Seconds after the start until the first show, and the lock after each show.
constexpr float firstShowDelay = 5.0f;
constexpr float showLock = 1.0f;
constexpr float showingClearDelay = 0.5f;
} // namespace

void AppOpenAdManager::registerType(sw::TypeRegistry& registry) {
    registry.add<AppOpenAdManager>("AppOpenAdManager")
        .field("HIGH_AD_UNIT_ID", &AppOpenAdManager::HIGH_AD_UNIT_ID)
        .field("MED_AD_UNIT_ID", &AppOpenAdManager::MED_AD_UNIT_ID)
        .field("ALLPRICE_AD_UNIT_ID", &AppOpenAdManager::ALLPRICE_AD_UNIT_ID)
        .field("currentPerority", &AppOpenAdManager::currentPerority)
        .field("CURRENT_AD_UNIT_ID", &AppOpenAdManager::CURRENT_AD_UNIT_ID)
        .field("ad", &AppOpenAdManager::ad)
        .field("toggle", &AppOpenAdManager::toggle)
        .field("isrecthide", &AppOpenAdManager::isrecthide)
        .field("isbannerhide", &AppOpenAdManager::isbannerhide)
        .op("LoadAd", &AppOpenAdManager::LoadAd)
        .op("ShowAppOpenAd", &AppOpenAdManager::ShowAppOpenAd)
        .op("AppOpenToggle", &AppOpenAdManager::AppOpenToggle)
        .op("OffShowingAds", &AppOpenAdManager::OffShowingAds)
        .staticVar("isInterstialAdPresent", &AppOpenAdManager::isInterstialAdPresent)
        .staticVar("isShowingAd", &AppOpenAdManager::isShowingAd);
}

void AppOpenAdManager::start() {
    startAtHigh();
    // The load begun just above has these five seconds to finish. If it has not, ShowAppOpenAd
    // finds ad empty and begins another load instead of waiting.
    invoke("ShowAppOpenAd", firstShowDelay);
    world().dontDestroyOnLoad(gameObject());
}

// Every new cycle of loads begins at the high-priced unit.
void AppOpenAdManager::startAtHigh() {
    currentPerority = CurrentPerority::High;
    CURRENT_AD_UNIT_ID = HIGH_AD_UNIT_ID;
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    // The callback carries its own copy of the unit, because CURRENT_AD_UNIT_ID may have moved on
    // by the time the answer comes and ad must name the unit that really loaded.
    world().services().ads().loadAppOpen(
        CURRENT_AD_UNIT_ID, sw::AdService::Orientation::LandscapeLeft,
        whileAlive(*this,
                   [unit = CURRENT_AD_UNIT_ID](AppOpenAdManager& m, const std::optional<std::string>& error) {
                       m.loadCompleted(unit, error);
                   }));
}

// Only the price floor leads to another load, one unit cheaper.
void AppOpenAdManager::loadCompleted(const std::string& unit, const std::optional<std::string>& error) {
    if (!error) {
        ad = unit;
        loadTime = std::chrono::system_clock::now();
        world().log().info("End Request  ");
        return;
    }
    world().log().info(
        fmt::format("Failed to load the ad. (reason: {} {})", *error, static_cast<int>(currentPerority)));
    // The message is tested first, so any other failure leaves the priority unchanged and ends the
    // cycle. Floor misses at High and Medium lead to loads at Medium and Low; a miss at Low makes
    // stepDown return false, and loading rests until the next startAtHigh.
    if (error->find(BannerHandler::priceFloorMessage) != std::string::npos && stepDown()) {
        LoadAd();
    }
}

bool AppOpenAdManager::stepDown() {
    switch (currentPerority) {
    case CurrentPerority::High:
        currentPerority = CurrentPerority::Medium;
        CURRENT_AD_UNIT_ID = MED_AD_UNIT_ID;
        return true;
    case CurrentPerority::Medium:
        currentPerority = CurrentPerority::Low;
        CURRENT_AD_UNIT_ID = ALLPRICE_AD_UNIT_ID;
        return true;
    case CurrentPerority::Low:
        return false;
    }
    // Reached only by a value outside the enum, which is treated as having no cheaper unit left.
    return false;
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (isShowingAd) {
        world().log().info("AppOpenAd ISShowingAd");
        return;
    }
    if (ad.empty()) {
        world().log().info("AppOpenAd  ad == null");
        // This show is given up, not postponed: when the load completes it only fills ad, and a
        // later call has to show it.
        startAtHigh();
        return;
    }
    subscribe();
    world().log().info(std::string("appOpen toggle:") + (toggle ? "True" : "False"));
    // A call during the lock stops here, before any banner is hidden, so nothing has to be
    // restored.
    if (!toggle) {
        return;
    }
    if (AdsMediatorManager* mediator = AdsMediatorManager::instance.get()) {
        // The showing flag has to be read before the hide, which sets it to false. A banner that
        // was already down leaves the re-show flag untouched.
        if (mediator->isRectBannerShowing) {
            isrecthide = true;
            mediator->HideRectBanner();
        }
        if (mediator->isSmartBannerShowing) {
            isbannerhide = true;
            mediator->hideBanner();
        }
    }
    world().services().ads().show(Format::AppOpen, ad);
    // The lock closes with the request itself, which covers the time until presented() sets
    // isShowingAd.
    toggle = false;
    invoke("AppOpenToggle", showLock);
}

// Subscribing again replaces the handlers, so each notification acts once however often the show was tried.
void AppOpenAdManager::subscribe() {
    const auto on = [this](void (AppOpenAdManager::*act)()) {
        // The generic parameter pack accepts and drops whatever a notification passes, so one
        // wrapper fits handlers with different signatures.
        return whileAlive(*this, [act](AppOpenAdManager& m, const auto&...) { (m.*act)(); });
    };
    sw::AdService::Handlers handlers;
    handlers.opened = on(&AppOpenAdManager::presented);
    handlers.impression = on(&AppOpenAdManager::impressionRecorded);
    handlers.closed = on(&AppOpenAdManager::dismissed);
    handlers.showFailed = on(&AppOpenAdManager::failedToPresent);
    handlers.paid = [](std::int64_t) {};
    // The handlers belong to the unit now in ad. The next ad may come from another unit, which is
    // why they are set on the way to each show.
    world().services().ads().setHandlers(Format::AppOpen, ad, std::move(handlers));
}

void AppOpenAdManager::presented() {
    isShowingAd = true;
    world().log().info("AppOpenAd presented.");
}

// The next ad loads while this one is still on screen.
void AppOpenAdManager::impressionRecorded() {
    world().log().info("AppOpenAd recorded an impression.");
    startAtHigh();
}

void AppOpenAdManager::dismissed() {
    world().log().info("AppOpenAd dismissed.");
    isShowingAd = false;
    invoke("OffShowingAds", showingClearDelay);
    AdsMediatorManager* mediator = AdsMediatorManager::instance.get();
    if (isrecthide) {
        // Cleared even when there is no mediator, so an old hide cannot cause a re-show after some
        // later ad.
        isrecthide = false;
        if (mediator) {
            mediator->ShowRectBanner();
        }
    }
    if (isbannerhide) {
        isbannerhide = false;
        if (mediator) {
            mediator->showBanner();
        }
    }
    destroyAd();
    startAtHigh();
}

// The banners hidden for this ad stay hidden until a screen shows them again.
void AppOpenAdManager::failedToPresent() {
    isShowingAd = false;
    world().log().info("AppOpenAd OnAdFailedToPresentFullScreenContent.");
    // No load follows here, unlike after a dismissal; the next ShowAppOpenAd that finds ad empty
    // starts one.
    destroyAd();
}

void AppOpenAdManager::destroyAd() {
    if (!ad.empty()) {
        // The exchange empties ad before the service is called, so the manager no longer holds the
        // unit while it is being destroyed.
        world().services().ads().destroy(Format::AppOpen, std::exchange(ad, {}));
    }
}

void AppOpenAdManager::onApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    // The flag is good for one return only: the first resume clears it and shows nothing, and the
    // next one tries an ad again.
    if (isInterstialAdPresent) {
        isInterstialAdPresent = false;
        return;
    }
    world().log().info("AppOpenAd show on pause:");
    ShowAppOpenAd();
}

} // namespace sitework
