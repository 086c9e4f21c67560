#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sw {

// The first advertising service: banners (bottom banners and medium rectangles are banner views of different
// sizes), interstitials, rewarded videos and app-open ads, each loaded for an ad unit identifier.
//
// Notifications go to the handlers registered for a unit and always arrive at the end of a frame, on the main
// thread. Handlers are looked up when a notification is delivered, so replacing or clearing them (setHandlers
// with an empty set) also stops notifications already under way.
class AdService {
public:
    enum class Format { Banner, Interstitial, Rewarded, AppOpen };
    // Adaptive: as wide as the screen, as high as the network picks.
    enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };
    // The service's own numbering: top is 0, bottom 1.
    enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
    enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };
    // The answer to one app-open load: no error when an ad came.
    using AppOpenLoaded = std::function<void(const std::optional<std::string>& error)>;

    // Any of these may be left empty.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> loadFailed;
        std::function<void()> opened; // a full-screen ad is on screen (app-open: presented)
        std::function<void(const std::string& message)> showFailed;
        std::function<void()> impression;
        std::function<void(std::int64_t valueMicros)> paid;
        std::function<void()> earnedReward; // rewarded videos only, before closed
        std::function<void()> closed;       // the player is back in the game (app-open: dismissed)
    };

    virtual ~AdService() = default;

    virtual void initialize() = 0;
    virtual void setHandlers(Format format, const std::string& unit, Handlers handlers) = 0;

    // A fresh banner view for `unit`, not loaded and hidden; any earlier view of the unit goes.
    virtual void createBanner(const std::string& unit, BannerSize size, BannerPosition position) = 0;
    // Asks for an ad; loaded or loadFailed follows. Loading again replaces the ad the unit holds.
    virtual void load(Format format, const std::string& unit) = 0;
    // An app-open load with its own completion, answered like any load; the unit's handlers hear it too.
    virtual void loadAppOpen(const std::string& unit, Orientation orientation, AppOpenLoaded completion) = 0;
    virtual bool isLoaded(Format format, const std::string& unit) = 0;
    // A banner becomes visible (it shows its ad once it has one). A full-screen ad is shown and used up; an
    // ad that is not loaded, or one asked for while another is on screen, gets showFailed instead.
    virtual void show(Format format, const std::string& unit) = 0;
    virtual void hide(const std::string& bannerUnit) = 0;
    // Releases the unit's ad (and a banner's view).
    virtual void destroy(Format format, const std::string& unit) = 0;
    // Width and height of the banner in pixels; zero while it holds no ad.
    virtual Vec2 bannerPixelSize(const std::string& bannerUnit) = 0;

    // Engine side: forgets every handler, because the world whose game registered them is going.
    virtual void releaseHandlers() = 0;
};

} // namespace sw
