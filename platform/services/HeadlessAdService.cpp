/*
 * Plays the part of an ad network in memory, keeping one record per unit id and at most one
 * full-screen ad on screen. Game calls are written to the log, change the unit's flags and queue
 * their outcome on the notifier, so handlers run later and not inside the call that caused them. A
 * load passes through startLoad to answerLoad, which settles it by the unit's fill; show uses up
 * the loaded ad and fills shown_, which the driver calls then empty. Queued work looks its unit up
 * again by id and so sees the state at delivery.
 */
#include "platform/services/HeadlessAdService.h"

#include <utility>

namespace sw {

namespace {
// The result becomes the middle part of a log entry's name, so changing a spelling changes what is
// recorded. The question mark is reached only by a value outside the enumerators.
const char* formatName(AdService::Format format) {
    switch (format) {
    case AdService::Format::Banner:
        return "banner";
    case AdService::Format::Interstitial:
        return "interstitial";
    case AdService::Format::Rewarded:
        return "rewarded";
    case AdService::Format::AppOpen:
        return "appOpen";
    }
    return "?";
}

const char* sizeName(AdService::BannerSize size) {
    switch (size) {
    case AdService::BannerSize::Banner:
        return "Banner";
    case AdService::BannerSize::SmartBanner:
        return "SmartBanner";
    case AdService::BannerSize::MediumRectangle:
        return "MediumRectangle";
    case AdService::BannerSize::IABBanner:
        return "IABBanner";
    case AdService::BannerSize::Leaderboard:
        return "Leaderboard";
    case AdService::BannerSize::Adaptive:
        return "Adaptive";
    }
    return "?";
}

const char* positionName(AdService::BannerPosition position) {
    switch (position) {
    case AdService::BannerPosition::Top:
        return "Top";
    case AdService::BannerPosition::Bottom:
        return "Bottom";
    case AdService::BannerPosition::TopLeft:
        return "TopLeft";
    case AdService::BannerPosition::TopRight:
        return "TopRight";
    case AdService::BannerPosition::BottomLeft:
        return "BottomLeft";
    case AdService::BannerPosition::BottomRight:
        return "BottomRight";
    case AdService::BannerPosition::Center:
        return "Center";
    }
    return "?";
}

const char* orientationName(AdService::Orientation orientation) {
    switch (orientation) {
    case AdService::Orientation::Portrait:
        return "Portrait";
    case AdService::Orientation::LandscapeLeft:
        return "LandscapeLeft";
    case AdService::Orientation::LandscapeRight:
        return "LandscapeRight";
    }
    return "?";
}

// The standard sizes at one pixel per point, on a landscape screen 1280 points wide.
Vec2 pixelSize(AdService::BannerSize size) {
    switch (size) {
    case AdService::BannerSize::Banner:
        return {320, 50};
    case AdService::BannerSize::SmartBanner:
        return {1280, 32};
    case AdService::BannerSize::MediumRectangle:
        return {300, 250};
    case AdService::BannerSize::IABBanner:
        return {468, 60};
    case AdService::BannerSize::Leaderboard:
        return {728, 90};
    case AdService::BannerSize::Adaptive:
        return {1280, 50};
    }
    return {0, 0};
}
} // namespace

// The lambda holds copies of the unit id and the arguments, because callers pass temporaries, such
// as the id taken out of shown_, that are gone by delivery. A handler left empty is skipped.
template <class Handler, class... Args>
void HeadlessAdService::notify(const std::string& unit, Handler Handlers::*handler, Args... args) {
    notifier_.post([this, unit, handler, args...] {
        const Unit* target = find(unit);
        if (!target || !(target->handlers.*handler)) {
            return;
        }
        const Handler call = target->handlers.*handler; // a copy: the handler may replace the unit's handlers
        call(args...);
    });
}

// Builds the entry name from the format and the call: Rewarded with "show" gives
// "ads.rewarded.show", with the unit as its argument.
void HeadlessAdService::record(Format format, const char* call, const std::string& unit) {
    log_.record(std::string("ads.") + formatName(format) + "." + call, {unit});
}

void HeadlessAdService::initialize() {
    log_.record("ads.initialize");
}

void HeadlessAdService::setHandlers(Format format, const std::string& unit, Handlers handlers) {
    record(format, "setHandlers", unit);
    // Creates the unit if it is new, so handlers may be set before the first load. Notifications
    // already queued will reach the new handlers.
    units_[unit].handlers = std::move(handlers);
}

void HeadlessAdService::createBanner(const std::string& unit, BannerSize size, BannerPosition position) {
    log_.record("ads.banner.create", {unit, sizeName(size), positionName(position)});
    Unit& banner = units_[unit];
    banner.format = Format::Banner;
    banner.size = size;
    banner.position = position;
    // Clearing loading makes an answer still queued for an earlier load do nothing. Fill and
    // handlers are kept, so a scenario may set them before the banner is created.
    banner.loading = false;
    banner.loaded = false;
    banner.visible = false;
}

void HeadlessAdService::load(Format format, const std::string& unit) {
    record(format, "load", unit);
    startLoad(format, unit);
}

void HeadlessAdService::loadAppOpen(const std::string& unit, Orientation orientation,
                                    AppOpenLoaded completion) {
    log_.record("ads.appOpen.load", {unit, orientationName(orientation)});
    Unit& target = startLoad(Format::AppOpen, unit);
    // Adding the completion after startLoad is early enough, since the answer is only queued
    // there. Several loads before one answer gather their completions, and that answer serves them
    // all.
    if (completion) {
        target.completions.push_back(std::move(completion));
    }
}

HeadlessAdService::Unit& HeadlessAdService::startLoad(Format format, const std::string& unit) {
    Unit& target = units_[unit];
    target.format = format;
    // A new load gives up the ad the unit already had, so the unit counts as not loaded until the
    // answer comes.
    target.loaded = false;
    target.loading = true;
    notifier_.post([this, unit] { answerLoad(unit); });
    return target;
}

bool HeadlessAdService::isLoaded(Format format, const std::string& unit) {
    record(format, "isLoaded", unit);
    return hasAd(unit);
}

void HeadlessAdService::show(Format format, const std::string& unit) {
    record(format, "show", unit);
    Unit& target = units_[unit];
    // Banners are not full-screen ads: they never occupy shown_ and get no notification here. One
    // shown before it is loaded appears once its load fills.
    if (format == Format::Banner) {
        target.visible = true;
        return;
    }
    // Checked before the unit's own state, so a show refused for this reason leaves its loaded ad
    // in place for a later try.
    if (shown_) {
        notify(unit, &Handlers::showFailed, std::string("An ad is already being shown."));
        return;
    }
    if (!target.loaded) {
        notify(unit, &Handlers::showFailed, std::string("The ad is not ready to be shown."));
        return;
    }
    // The ad is used up from here on, even if presenting it fails below; the next show needs
    // another load.
    target.loaded = false;
    // The exchange clears the failure, so it applies to one show only. A show refused earlier does
    // not reach this point and leaves it waiting.
    if (target.presentFailure) {
        notify(unit, &Handlers::showFailed, *std::exchange(target.presentFailure, std::nullopt));
        return;
    }
    shown_ = unit;
    notify(unit, &Handlers::opened);
    notify(unit, &Handlers::impression);
    notify(unit, &Handlers::paid, std::int64_t{0});
}

// A unit without a banner view has nothing to hide; the request is recorded all the same.
void HeadlessAdService::hide(const std::string& bannerUnit) {
    record(Format::Banner, "hide", bannerUnit);
    // Looks up with find and not with the index operator, which would add an entry for an unknown
    // unit.
    if (const auto it = units_.find(bannerUnit); it != units_.end()) {
        it->second.visible = false;
    }
}

void HeadlessAdService::destroy(Format format, const std::string& unit) {
    record(format, "destroy", unit);
    Unit& target = units_[unit];
    // An answer still queued finds loading false and returns without a notification. The record
    // itself stays, with its handlers and fill.
    target.loading = false;
    target.loaded = false;
    target.visible = false;
}

Vec2 HeadlessAdService::bannerPixelSize(const std::string& bannerUnit) {
    record(Format::Banner, "pixelSize", bannerUnit);
    const Unit* banner = find(bannerUnit);
    // The size is known only while the banner has an ad: a Leaderboard gives 728 by 90 once loaded
    // and 0 by 0 before.
    return banner && banner->loaded ? pixelSize(banner->size) : Vec2{0, 0};
}

// Notifications still queued then find empty handlers and call nothing, and waiting completions
// are dropped unheard. Load states and the ad on screen are left as they are.
void HeadlessAdService::releaseHandlers() {
    for (auto& [id, unit] : units_) {
        unit.handlers = {};
        unit.completions.clear();
    }
}

// --- driver ------------------------------------------------------------------------------------------------

void HeadlessAdService::setReady(const std::string& unit, bool ready) {
    Unit& target = units_[unit];
    if (!ready) {
        target.fill = Fill::NotReady;
        target.loaded = false;
        return;
    }
    target.fill = Fill::Ready;
    // An open load is settled through answerLoad, so that its completions are heard too. If
    // another answer is already queued, the first to run clears loading and the second does
    // nothing.
    if (target.loading) {
        notifier_.post([this, unit] { answerLoad(unit); });
        return;
    }
    // The unit has its ad already, so repeating the call does not send loaded again.
    if (target.loaded) {
        return;
    }
    target.loaded = true;
    notify(unit, &Handlers::loaded);
}

// Without an open load nothing is notified now; the message is kept for the loads that follow.
void HeadlessAdService::failLoad(const std::string& unit, std::string message) {
    Unit& target = units_[unit];
    target.fill = Fill::Failing;
    target.failure = std::move(message);
    target.loaded = false;
    if (target.loading) {
        notifier_.post([this, unit] { answerLoad(unit); });
    }
}

void HeadlessAdService::failPresent(const std::string& unit, std::string message) {
    units_[unit].presentFailure = std::move(message);
}

bool HeadlessAdService::finishShown() {
    if (!shown_) {
        return false;
    }
    // The reward is queued before endShown empties shown_, which is still needed for the id, and
    // so that it comes ahead of closed.
    if (units_[*shown_].format == Format::Rewarded) {
        notify(*shown_, &Handlers::earnedReward);
    }
    return endShown();
}

bool HeadlessAdService::skipShown() {
    return shown_ && endShown();
}

bool HeadlessAdService::failShown(std::string message) {
    if (!shown_) {
        return false;
    }
    // Emptying shown_ at once lets another ad be shown before the failure is delivered.
    notify(*std::exchange(shown_, std::nullopt), &Handlers::showFailed, std::move(message));
    return true;
}

// Needs an ad on screen, since it dereferences shown_ unchecked; finishShown and skipShown test
// that first.
bool HeadlessAdService::endShown() {
    notify(*std::exchange(shown_, std::nullopt), &Handlers::closed);
    return true;
}

std::optional<AdService::Format> HeadlessAdService::shownFormat() const {
    const Unit* shown = shown_ ? find(*shown_) : nullptr;
    return shown ? std::optional<Format>(shown->format) : std::nullopt;
}

bool HeadlessAdService::hasAd(const std::string& unit) const {
    const Unit* target = find(unit);
    return target && target->loaded;
}

// Needs both the show request and an ad: a banner shown while its load is open counts as not
// visible.
bool HeadlessAdService::bannerVisible(const std::string& bannerUnit) const {
    const Unit* banner = find(bannerUnit);
    return banner && banner->visible && banner->loaded;
}

std::vector<HeadlessAdService::ShownBanner> HeadlessAdService::visibleBanners() const {
    std::vector<ShownBanner> shown;
    for (const auto& [unit, banner] : units_) {
        if (banner.format == Format::Banner && banner.visible && banner.loaded) {
            shown.push_back({unit, banner.position, pixelSize(banner.size)});
        }
    }
    return shown;
}

// --- delivery ----------------------------------------------------------------------------------------------

const HeadlessAdService::Unit* HeadlessAdService::find(const std::string& unit) const {
    auto it = units_.find(unit);
    return it == units_.end() ? nullptr : &it->second;
}

// Settles an open load once. Several answers may be queued for a unit, from repeated loads or from
// the driver, and those that find loading false return. With NotReady the load stays open until
// setReady or failLoad queues another answer.
void HeadlessAdService::answerLoad(const std::string& unit) {
    Unit& target = units_[unit];
    if (!target.loading || target.fill == Fill::NotReady) {
        return;
    }
    target.loading = false;
    target.loaded = target.fill == Fill::Ready;
    // Copies: a handler may replace the unit's handlers or its failure, or load again.
    const bool loaded = target.loaded;
    const Handlers handlers = target.handlers;
    const std::string failure = target.failure;
    // Taking the whole list out first means that a completion added by one of these callbacks
    // waits for its own load's answer.
    const auto completions = std::exchange(target.completions, {});
    for (const AppOpenLoaded& completion : completions) {
        // An empty optional means success; otherwise the completion gets the failure message.
        completion(loaded ? std::nullopt : std::optional<std::string>(failure));
    }
    if (loaded && handlers.loaded) {
        handlers.loaded();
    } else if (!loaded && handlers.loadFailed) {
        handlers.loadFailed(failure);
    }
}

} // namespace sw
