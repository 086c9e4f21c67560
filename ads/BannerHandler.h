#pragma once

#include "ads/BannerLayout.h"
#include "platform/Component.h"

#include <optional>
#include <string>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// One banner ad unit of the first advertising service: loads its banner hidden, shows and hides it for the
// mediator, and remembers whether the last load came back empty because of the price floor.
class BannerHandler : public sw::Component {
public:
    // The failure message that marks a unit whose ads all ask less than its price floor.
    static constexpr const char* priceFloorMessage = "No ads meet eCPM floor";

    // Set by the mediator before it enables the handler.
    std::string bannerID;
    BannerSize m_bannerSize = BannerSize::SmartBanner;
    BannerPosition m_bannerPosition = BannerPosition::Bottom;
    // Keeps the handler when the scene it came with goes.
    bool keepAcrossLoads = false;

    bool CalledFromShow = false;
    bool isLoaded = false;
    bool notLoadDuetoEcpm = false;

    // The service's own size and position, mapped when the handler starts.
    sw::AdService::BannerSize adSize = sw::AdService::BannerSize::SmartBanner;
    sw::AdService::BannerPosition adPosition = sw::AdService::BannerPosition::Bottom;

    // The unit whose view the service holds for this handler; none before the first request.
    std::optional<std::string> bannerView;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onDestroy() override;

    // A fresh view for the unit, loaded hidden; a failed load is not retried here but by the next show walk.
    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void DestroyBanner();
    bool isBannerAvailable() const { return isLoaded && bannerView; }

private:
    void loaded();
    void loadFailed(const std::string& message);
};

} // namespace sitework
