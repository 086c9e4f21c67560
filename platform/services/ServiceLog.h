#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Every call the game makes to an outside service, one line per call, in the order made. Scenarios expect
// these lines, so they are part of the services' contract and do not change lightly.
//
// A line is "<service>.<call>" followed by its arguments, each after one space, written as given (no quotes).
// Calls of the scenario's driver API are not recorded; only what the game asked for is.
//
//   analytics.initialize
//   analytics.progression <start|complete|fail> <text>
//   analytics.ad <show|failedShow|rewardReceived|request> <banner|interstitial|rewardedVideo|appOpen>
//                <network> <placement>
//   os.openUrl <address>
//   os.applicationIdentifier
//   os.quit
//   ads.initialize
//   ads.banner.create <unit> <Banner|SmartBanner|MediumRectangle|IABBanner|Leaderboard|Adaptive>
//                     <Top|Bottom|TopLeft|TopRight|BottomLeft|BottomRight|Center>
//   ads.<format>.setHandlers <unit>          format: banner, interstitial, rewarded, appOpen
//   ads.<format>.load <unit>
//   ads.appOpen.load <unit> <Portrait|LandscapeLeft|LandscapeRight>   an app-open load with its completion
//   ads.<format>.isLoaded <unit>
//   ads.<format>.show <unit>
//   ads.<format>.destroy <unit>
//   ads.banner.hide <unit>
//   ads.banner.pixelSize <unit>
//   placements.initialize <gameId> <testMode: true|false>
//   placements.isReady <placement>
//   placements.load <placement>
//   placements.show <placement>
//   dailyRewards.addClaimHandler            (timedRewards.* alike)
//   dailyRewards.removeClaimHandler
//   dailyRewards.reward <index>
//   haptics.pulse <light|medium|heavy>
//   android.activity
//   android.call <class> <method> [<argument>...]   an object argument is written as its class name, none as
//   null; a call on no object has null as its class
class ServiceLog {
public:
    void record(std::string_view call, std::initializer_list<std::string_view> arguments = {});

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    std::size_t count(std::string_view line) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace sw
