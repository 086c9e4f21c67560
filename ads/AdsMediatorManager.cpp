#include "ads/AdsMediatorManager.h"

#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/ProgressKeys.h"

sw::Ref<AdsMediatorManager> AdsMediatorManager::instance;

namespace {
using Format = sw::AdService::Format;

const std::string* firstUnit(const std::vector<std::string>& ids) {
    return ids.empty() ? nullptr : &ids.front();
}
} // namespace

void AdsMediatorManager::registerType(sw::TypeRegistry& registry) {
    registry.add<AdsMediatorManager>("AdsMediatorManager")
        .field("bannerAdUnitIds", &AdsMediatorManager::bannerAdUnitIds)
        .field("RectbannerAdUnitIds", &AdsMediatorManager::RectbannerAdUnitIds)
        .field("interstitalAdUnitIds", &AdsMediatorManager::interstitalAdUnitIds)
        .field("rewardAdUnitIds", &AdsMediatorManager::rewardAdUnitIds)
        .field("isSmartBannerShowing", &AdsMediatorManager::isSmartBannerShowing)
        .field("isRectBannerShowing", &AdsMediatorManager::isRectBannerShowing)
        .op("showBanner", &AdsMediatorManager::showBanner)
        .op("hideBanner", &AdsMediatorManager::hideBanner)
        .op("ShowRectBanner", &AdsMediatorManager::ShowRectBanner)
        .op("HideRectBanner", &AdsMediatorManager::HideRectBanner)
        .op("showInterstitial", &AdsMediatorManager::showInterstitial)
        .op("playRewardedVideo", &AdsMediatorManager::playRewardedVideo)
        .op("checkIfAdsNotRemoved", &AdsMediatorManager::checkIfAdsNotRemoved)
        .staticVar("instance", &AdsMediatorManager::instance);
}

// A later copy stays alive but leaves the service to the first one.
void AdsMediatorManager::awake() {
    world().dontDestroyOnLoad(gameObject());
    if (instance) {
        return;
    }
    instance = this;
    requestUnits();
}

bool AdsMediatorManager::checkIfAdsNotRemoved() const {
    return world().settings().getInt(ProgressKeys::RemoveAds) == 0;
}

// With ads removed, banners and interstitials are not even loaded; rewarded videos always are.
void AdsMediatorManager::requestUnits() {
    if (checkIfAdsNotRemoved()) {
        if (const std::string* unit = firstUnit(RectbannerAdUnitIds)) {
            requestBanner(*unit, mediumRectangle);
        }
        if (const std::string* unit = firstUnit(bannerAdUnitIds)) {
            requestBanner(*unit, bottomBanner);
        }
        if (const std::string* unit = firstUnit(interstitalAdUnitIds)) {
            requestFullScreen(Format::Interstitial, *unit);
        }
    }
    if (const std::string* unit = firstUnit(rewardAdUnitIds)) {
        requestFullScreen(Format::Rewarded, *unit);
    }
}

// A fresh view each time; banners load hidden.
void AdsMediatorManager::requestBanner(const std::string& unit, BannerKind kind) {
    sw::AdService& ads = world().services().ads();
    if (bannerViews_.contains(unit)) {
        ads.destroy(Format::Banner, unit);
    }
    ads.createBanner(unit, kind.size, kind.position);
    bannerViews_.insert(unit);
    ads.load(Format::Banner, unit);
    ads.hide(unit);
}

// A closed ad makes room for the next one; a finished video pays through the reward router.
void AdsMediatorManager::requestFullScreen(Format format, const std::string& unit) {
    sw::Ref<AdsMediatorManager> self(this);
    sw::AdService::Handlers handlers;
    handlers.closed = [self, format, unit] {
        if (self) {
            self->world().services().ads().load(format, unit);
        }
    };
    handlers.showFailed = [self, unit](const std::string& message) {
        if (self) {
            self->world().log().warning("Ad " + unit + " not shown: " + message);
        }
    };
    if (format == Format::Rewarded) {
        handlers.earnedReward = [self] {
            if (self) {
                Data_Orn::RewardedAdWatched(self->world());
            }
        };
    }
    sw::AdService& ads = world().services().ads();
    ads.setHandlers(format, unit, std::move(handlers));
    ads.load(format, unit);
}

void AdsMediatorManager::showBanner() {
    showBannerOf(bannerAdUnitIds, bottomBanner, isSmartBannerShowing);
}

void AdsMediatorManager::hideBanner() {
    hideBannerOf(bannerAdUnitIds, isSmartBannerShowing);
}

void AdsMediatorManager::ShowRectBanner() {
    showBannerOf(RectbannerAdUnitIds, mediumRectangle, isRectBannerShowing);
}

void AdsMediatorManager::HideRectBanner() {
    hideBannerOf(RectbannerAdUnitIds, isRectBannerShowing);
}

void AdsMediatorManager::showBannerOf(const std::vector<std::string>& ids, BannerKind kind, bool& showing) {
    hideBannerOf(ids, showing);
    const std::string* unit = firstUnit(ids);
    if (!unit) {
        return;
    }
    sw::AdService& ads = world().services().ads();
    if (!bannerViews_.contains(*unit) || !ads.isLoaded(Format::Banner, *unit)) {
        requestBanner(*unit, kind);
        return;
    }
    ads.show(Format::Banner, *unit);
    showing = true;
}

// Every unit is asked, with or without a view: the service hides what it has, and every request shows.
void AdsMediatorManager::hideBannerOf(const std::vector<std::string>& ids, bool& showing) {
    for (const std::string& unit : ids) {
        world().services().ads().hide(unit);
    }
    showing = false;
}

bool AdsMediatorManager::showInterstitial() {
    return showFullScreen(Format::Interstitial, interstitalAdUnitIds);
}

bool AdsMediatorManager::playRewardedVideo() {
    return showFullScreen(Format::Rewarded, rewardAdUnitIds);
}

bool AdsMediatorManager::showFullScreen(Format format, const std::vector<std::string>& ids) {
    const std::string* unit = firstUnit(ids);
    if (!unit) {
        return false;
    }
    sw::AdService& ads = world().services().ads();
    if (!ads.isLoaded(format, *unit)) {
        ads.load(format, *unit);
        return false;
    }
    ads.show(format, *unit);
    return true;
}
