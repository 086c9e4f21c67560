#pragma once

#include "platform/Component.h"
#include "platform/EnumField.h"

#include <chrono>
#include <optional>
#include <string>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The unit an app-open load asks: the high-priced one first, then the medium one, then any price.
enum class CurrentPerority { High, Medium, Low };

} // namespace sitework

template <>
struct sw::EnumNames<sitework::CurrentPerority> {
    static constexpr const char* kind = "CurrentPerority";
    static constexpr const char* names[] = {"High", "Medium", "Low"};
};

namespace sitework {

// Shows a full-screen ad five seconds after the game starts and whenever the player comes back to it, with
// the banners out of the way while it is up.
class AppOpenAdManager : public sw::Component {
public:
    // Set when the second advertising service starts a rewarded video, so that coming back from that video
    // shows no app-open ad.
    static bool isInterstialAdPresent;
    // An app-open ad is on screen.
    static bool isShowingAd;

    std::string HIGH_AD_UNIT_ID = "app-open-high";
    std::string MED_AD_UNIT_ID = "app-open-medium";
    std::string ALLPRICE_AD_UNIT_ID = "app-open-all";

    CurrentPerority currentPerority = CurrentPerority::High;
    std::string CURRENT_AD_UNIT_ID = HIGH_AD_UNIT_ID;
    // The unit whose loaded ad the manager holds; empty when it holds none.
    std::string ad;
    // When the last ad came, in UTC.
    std::chrono::system_clock::time_point loadTime;
    // An ad may be shown now; false for a second after each show.
    bool toggle = true;
    // The manager hid the medium rectangle / the bottom banner for its ad and owes a re-show.
    bool isrecthide = false;
    bool isbannerhide = false;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onApplicationPause(bool paused) override;

    void LoadAd();
    void ShowAppOpenAd();
    void AppOpenToggle() { toggle = true; }
    void OffShowingAds() { isShowingAd = false; }

private:
    void startAtHigh();
    void loadCompleted(const std::string& unit, const std::optional<std::string>& error);
    bool stepDown();
    void subscribe();
    void presented();
    void impressionRecorded();
    void dismissed();
    void failedToPresent();
    void destroyAd();
};

} // namespace sitework
