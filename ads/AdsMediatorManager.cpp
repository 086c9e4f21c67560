/*
 * Spreads ad unit identifiers over handler components, then serves show requests by walking those
 * handlers in list order. On waking, one coroutine starts a further coroutine per format, which
 * gives handler i identifier i and enables it. The show walks pass over missing or disabled
 * handlers, so a request made during start-up simply finds fewer units. A handler's list index is
 * its priority, both in the walks and in the analytics events. The "RemoveAds" setting decides
 * which formats are started; the show methods do not read it themselves.
 */
#include "ads/AdsMediatorManager.h"

#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

sw::Ref<AdsMediatorManager> AdsMediatorManager::instance;

namespace {
using AdType = sw::Analytics::AdType;

// A handler the mediator has handed its unit; one still waiting for it, or gone with its scene, is passed
// over.
template <class Handler>
Handler* live(const sw::Ref<Handler>& handler) {
    Handler* target = handler.get();
    return target && target->enabled() ? target : nullptr;
}

template <class Handler>
void checkCount(std::vector<std::string>& problems, const char* handlerField,
                const std::vector<sw::Ref<Handler>>& handlers, const char* idField,
                const std::vector<std::string>& ids) {
    // Only a shortage is reported; surplus handlers are accepted because enableInTurn stops at the
    // last identifier. Two handlers for three banner units give "bannerHandlers lists 2 handlers
    // for 3 bannerAdUnitIds".
    if (handlers.size() < ids.size()) {
        problems.push_back(std::string(handlerField) + " lists " + std::to_string(handlers.size()) +
                           " handlers for " + std::to_string(ids.size()) + " " + idField);
    }
}
} // namespace

void AdsMediatorManager::registerType(sw::TypeRegistry& registry) {
    registry.add<AdsMediatorManager>("AdsMediatorManager")
        .field("m_bannerSize", &AdsMediatorManager::m_bannerSize)
        .field("m_bannerPosition", &AdsMediatorManager::m_bannerPosition)
        .field("bannerAdUnitIds", &AdsMediatorManager::bannerAdUnitIds)
        .field("RectbannerAdUnitIds", &AdsMediatorManager::RectbannerAdUnitIds)
        .field("interstitalAdUnitIds", &AdsMediatorManager::interstitalAdUnitIds)
        .field("rewardAdUnitIds", &AdsMediatorManager::rewardAdUnitIds)
        .field("bannerHandlers", &AdsMediatorManager::bannerHandlers)
        .field("RectbannerHandlers", &AdsMediatorManager::RectbannerHandlers)
        .field("interHandlers", &AdsMediatorManager::interHandlers)
        .field("rewardedHandlers", &AdsMediatorManager::rewardedHandlers)
        .field("networkName", &AdsMediatorManager::networkName)
        .field("currentBannerHandler", &AdsMediatorManager::currentBannerHandler)
        .field("currentRectBannerHandler", &AdsMediatorManager::currentRectBannerHandler)
        .field("isSmartBannerShowing", &AdsMediatorManager::isSmartBannerShowing)
        .field("isRectBannerShowing", &AdsMediatorManager::isRectBannerShowing)
        .op("showBanner", &AdsMediatorManager::showBanner)
        .op("hideBanner", &AdsMediatorManager::hideBanner)
        .op("ShowRectBanner", &AdsMediatorManager::ShowRectBanner)
        .op("HideRectBanner", &AdsMediatorManager::HideRectBanner)
        .op("showInterstitial", &AdsMediatorManager::showInterstitial)
        .op("playRewardedVideo", &AdsMediatorManager::playRewardedVideo)
        .op("checkIfAdsNotRemoved", &AdsMediatorManager::checkIfAdsNotRemoved)
        .staticVar("instance", &AdsMediatorManager::instance)
        .validate([](const AdsMediatorManager& m) {
            // The checks compare list lengths only. An entry that refers to no handler still
            // counts here and is logged by enableInTurn when its turn comes.
            std::vector<std::string> problems;
            checkCount(problems, "bannerHandlers", m.bannerHandlers, "bannerAdUnitIds", m.bannerAdUnitIds);
            checkCount(problems, "RectbannerHandlers", m.RectbannerHandlers, "RectbannerAdUnitIds",
                       m.RectbannerAdUnitIds);
            checkCount(problems, "interHandlers", m.interHandlers, "interstitalAdUnitIds",
                       m.interstitalAdUnitIds);
            checkCount(problems, "rewardedHandlers", m.rewardedHandlers, "rewardAdUnitIds",
                       m.rewardAdUnitIds);
            return problems;
        });
}

// A later copy stays alive but leaves the units to the first one: two mediators would fight over the same
// banner views.
// Every copy that wakes starts its units; only the first serves the screens.
void AdsMediatorManager::awake() {
    if (!instance) {
        instance = this;
    }
    world().dontDestroyOnLoad(gameObject());
    startRoutine(initialise());
}

bool AdsMediatorManager::adsNotRemoved(sw::World& world) {
    // Any value other than 0, negative ones included, counts as ads removed.
    return world.settings().getInt(ProgressKeys::RemoveAds) == 0;
}

const char* AdsMediatorManager::priorityName(std::size_t index) {
    switch (index) {
    case 0:
        return "high";
    case 1:
        return "medium";
    default:
        return "default";
    }
}

// The formats start 0.1 s apart; with ads removed only the rewarded units start.
sw::Routine AdsMediatorManager::initialise() {
    // Read once for both banner formats, so they start together or not at all. The interstitial
    // step reads the setting again about 0.2 s later and is left out if ads were removed in
    // between.
    const bool banners = checkIfAdsNotRemoved();
    if (banners) {
        // The routine is started but not awaited, so the formats overlap. With two units each,
        // rectangles are enabled at about 0 and 0.3 s, banners at 0.1 and 0.4 s, interstitials at
        // 0.2 and 0.5 s, and rewarded units at 0.3 and 0.6 s.
        startRoutine(enableInTurn("medium rectangle", RectbannerAdUnitIds, RectbannerHandlers,
                                  [](BannerHandler& h, const std::string& unit) {
                                      // Rectangles have a fixed layout whatever the mediator's own
                                      // size and position fields say.
                                      h.m_bannerSize = BannerSize::MediumRectangle;
                                      h.m_bannerPosition = BannerPosition::BottomLeft;
                                      h.bannerID = unit;
                                  }));
    }
    co_await sw::waitSeconds(0.1f);
    if (banners) {
        startRoutine(enableInTurn("banner", bannerAdUnitIds, bannerHandlers,
                                  [this](BannerHandler& h, const std::string& unit) {
                                      // The mediator's layout fields are copied at this moment;
                                      // changing them later does not reach a handler that has
                                      // already been configured.
                                      h.m_bannerSize = m_bannerSize;
                                      h.m_bannerPosition = m_bannerPosition;
                                      h.bannerID = unit;
                                  }));
    }
    co_await sw::waitSeconds(0.1f);
    if (checkIfAdsNotRemoved()) {
        startRoutine(
            enableInTurn("interstitial", interstitalAdUnitIds, interHandlers,
                         [](InterstitialHandler& h, const std::string& unit) { h.interstitialID = unit; }));
    }
    co_await sw::waitSeconds(0.1f);
    startRoutine(enableInTurn("rewarded", rewardAdUnitIds, rewardedHandlers,
                              [](RewardedVideoHandler& h, const std::string& unit) {
                                  h.waitTime = 0.01f;
                                  h.rewardAdUnitId = unit;
                              }));
}

// The lists may change while this runs; each step reads them afresh.
template <class Handler>
sw::Routine AdsMediatorManager::enableInTurn(
    const char* format, const std::vector<std::string>& ids, const std::vector<sw::Ref<Handler>>& handlers,
    std::type_identity_t<std::function<void(Handler&, const std::string&)>> configure) {
    // The list parameters are references held in the coroutine frame across each wait, so callers
    // must pass vectors that outlive the routine, as the member lists do. A temporary would dangle
    // after the first suspension.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A list that is too short and a reference without a target both lead to the error branch.
        // The walk then waits its 0.3 s as usual and goes on, so one missing handler does not stop
        // the units after it.
        if (Handler* handler = i < handlers.size() ? handlers[i].get() : nullptr) {
            configure(*handler, ids[i]);
            // Enabling must follow configure: BannerHandler::start maps the layout once and may
            // request bannerID straight away, and live() takes an enabled handler as one that has
            // its unit.
            handler->setEnabled(true);
        } else {
            world().log().error(std::string("AdsMediatorManager: no ") + format + " handler for unit " +
                                ids[i]);
        }
        co_await sw::waitSeconds(0.3f);
    }
}

void AdsMediatorManager::showBanner() {
    showBannerOf(bannerHandlers, currentBannerHandler, isSmartBannerShowing);
}

void AdsMediatorManager::hideBanner() {
    hideBannerOf(bannerHandlers, isSmartBannerShowing);
}

void AdsMediatorManager::ShowRectBanner() {
    showBannerOf(RectbannerHandlers, currentRectBannerHandler, isRectBannerShowing);
}

void AdsMediatorManager::HideRectBanner() {
    hideBannerOf(RectbannerHandlers, isRectBannerShowing);
}

// Before a unit is shown, one that missed its price floor is left alone; once one is shown, every later unit
// without an ad is asked again.
void AdsMediatorManager::showBannerOf(const std::vector<sw::Ref<BannerHandler>>& handlers,
                                      sw::Ref<BannerHandler>& current, bool& showing) {
    // Hiding the whole format first keeps two of its banners from being up together. It also sets
    // showing to false, which stays so unless a unit is shown below.
    hideBannerOf(handlers, showing);
    bool shown = false;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        BannerHandler* handler = live(handlers[i]);
        if (!handler) {
            continue;
        }
        if (!handler->isBannerAvailable()) {
            // Take three enabled units where 0 and 2 missed their floor and 1 is loaded. Unit 0 is
            // passed over because nothing is shown yet, unit 1 is shown, and unit 2 is requested
            // again because shown is now true.
            if (shown || !handler->notLoadDuetoEcpm) {
                handler->RequestBanner();
            }
            continue;
        }
        // A further loaded unit stays hidden and keeps its banner in reserve for a later call.
        if (shown) {
            continue;
        }
        // The reference is not cleared when no unit is available, so it may name an earlier
        // banner; the showing flag tells whether one is up.
        current = handler;
        handler->bannerShow();
        recordShow(AdType::Banner, i);
        showing = true;
        shown = true;
    }
}

void AdsMediatorManager::hideBannerOf(const std::vector<sw::Ref<BannerHandler>>& handlers, bool& showing) {
    for (const sw::Ref<BannerHandler>& handler : handlers) {
        // Disabled handlers are hidden too, unlike in the show walks, so a handler switched off
        // while its banner was up does not leave it on screen.
        if (BannerHandler* target = handler.get()) {
            target->bannerHide();
        }
    }
    showing = false;
}

// The walk goes on after a show so that later empty units are asked as well. With unit 0 empty and
// units 1 and 2 ready, 0 is requested, 1 is shown and recorded as "medium", and 2 keeps its ad for
// the next call.
bool AdsMediatorManager::showInterstitial() {
    bool shown = false;
    for (std::size_t i = 0; i < interHandlers.size(); ++i) {
        InterstitialHandler* handler = live(interHandlers[i]);
        if (!handler) {
            continue;
        }
        // There is no price-floor test as there is for banners: an enabled unit that is not ready
        // is asked on every call, before or after the one shown.
        if (!handler->IsInterstitialReady()) {
            handler->requestInterstitial();
            continue;
        }
        if (shown) {
            continue;
        }
        handler->ShowInterstitial();
        recordShow(AdType::Interstitial, i);
        shown = true;
    }
    return shown;
}

bool AdsMediatorManager::playRewardedVideo() {
    for (std::size_t i = 0; i < rewardedHandlers.size(); ++i) {
        RewardedVideoHandler* handler = live(rewardedHandlers[i]);
        // A true result counts as the video having been shown and ends the walk, so units of lower
        // priority are not touched. Unlike the interstitial walk, this one makes no separate
        // request for units that return false.
        if (handler && handler->ShowRewardedCheck()) {
            recordShow(AdType::RewardedVideo, i);
            return true;
        }
    }
    return false;
}

// The index must be the handler's place in its own format's list, since it becomes the priority
// label: index 2 is reported as "default". The callers record right after asking for the show, so
// a banner event marks the request and not a confirmed display.
void AdsMediatorManager::recordShow(AdType type, std::size_t index) {
    world().services().analytics().adEvent(sw::Analytics::AdAction::Show, type, networkName,
                                           priorityName(index));
}

} // namespace sitework
