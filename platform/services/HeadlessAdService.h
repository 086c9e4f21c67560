#pragma once

#include "platform/services/AdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceNotifier.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// The first advertising service without a network behind it: every call is recorded and the scenario decides
// what the network does.
//
// Loading: a load is answered at the end of the frame that asked, and by default it fills (loaded). Per unit
// the scenario can say otherwise:
//   setReady(unit, false)      no fill: the unit's ad is withdrawn and loads stay unanswered;
//   setReady(unit, true)       fill again: an unanswered load is answered, a unit without an ad gets one at
//   once
//                              (loaded follows at the end of the frame);
//   failLoad(unit, message)    the unit's ad is withdrawn and loads fail with `message`
//                              (e.g. "No ads meet eCPM floor") until setReady(unit, true).
// An app-open load's completion hears the answer before the unit's handlers do.
// Showing: a full-screen ad opens at the end of the frame (opened, impression, paid) and stays on screen
// until the scenario ends it, unless the scenario said beforehand
//   failPresent(unit, message) the next show of the unit's ad gets showFailed(message) instead of opening;
// the notifications that end it arrive at the end of the next frame:
//   finishShown()              rewarded videos: earnedReward, then closed; other formats: closed;
//   skipShown()                closed, no reward;
//   failShown(message)         showFailed(message), no reward.
// Each returns false when no ad is on screen.
class HeadlessAdService : public AdService {
public:
    HeadlessAdService(ServiceLog& log, ServiceNotifier& notifier)
        : log_(log)
        , notifier_(notifier) {}

    void initialize() override;
    void setHandlers(Format format, const std::string& unit, Handlers handlers) override;
    void createBanner(const std::string& unit, BannerSize size, BannerPosition position) override;
    void load(Format format, const std::string& unit) override;
    void loadAppOpen(const std::string& unit, Orientation orientation, AppOpenLoaded completion) override;
    bool isLoaded(Format format, const std::string& unit) override;
    void show(Format format, const std::string& unit) override;
    void hide(const std::string& bannerUnit) override;
    void destroy(Format format, const std::string& unit) override;
    Vec2 bannerPixelSize(const std::string& bannerUnit) override;
    void releaseHandlers() override;

    // Driver side.
    void setReady(const std::string& unit, bool ready);
    void failLoad(const std::string& unit, std::string message);
    void failPresent(const std::string& unit, std::string message);
    bool finishShown();
    bool skipShown();
    bool failShown(std::string message = "Internal error");

    // Looking on without being recorded.
    struct ShownBanner {
        std::string unit;
        BannerPosition position = BannerPosition::Bottom;
        Vec2 pixelSize;
    };
    std::optional<std::string> shownUnit() const { return shown_; }
    std::optional<Format> shownFormat() const;
    bool hasAd(const std::string& unit) const;
    bool bannerVisible(const std::string& bannerUnit) const;
    // The banners visible with an ad, by unit.
    std::vector<ShownBanner> visibleBanners() const;

private:
    enum class Fill { Ready, NotReady, Failing };
    struct Unit {
        Format format = Format::Banner;
        Fill fill = Fill::Ready;
        std::string failure;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        BannerSize size = BannerSize::Banner;
        BannerPosition position = BannerPosition::Bottom;
        std::optional<std::string> presentFailure;
        Handlers handlers;
        std::vector<AppOpenLoaded> completions; // of app-open loads not answered yet
    };

    void record(Format format, const char* call, const std::string& unit);
    const Unit* find(const std::string& unit) const;
    Unit& startLoad(Format format, const std::string& unit);
    void answerLoad(const std::string& unit);
    // Posts a notification to the unit's handlers as they are when it is delivered.
    template <class Handler, class... Args>
    void notify(const std::string& unit, Handler Handlers::*handler, Args... args);
    bool endShown();

    ServiceLog& log_;
    ServiceNotifier& notifier_;
    std::map<std::string, Unit> units_;
    std::optional<std::string> shown_;
};

} // namespace sw
