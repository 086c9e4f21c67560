#pragma once

#include "platform/services/RewardFacility.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceNotifier.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sw {

// A reward facility without its screen: the scenario claims for the player, and sets the rewards it lists.
//   claim(index)                every claim handler hears `index` at the end of the frame (any index passes:
//                               the game has to cope with what the facility reports);
//   setReward(index, reward)    what reward(index) answers;
//   setToday(day)               the calendar day today() answers; until set, the system clock's.
// `name` is the service name its lines start with ("dailyRewards", "timedRewards").
class HeadlessRewardFacility : public RewardFacility {
public:
    HeadlessRewardFacility(std::string name, ServiceLog& log, ServiceNotifier& notifier)
        : name_(std::move(name))
        , log_(log)
        , notifier_(notifier) {}

    int addClaimHandler(ClaimHandler handler) override;
    void removeClaimHandler(int id) override;
    std::optional<Reward> reward(int index) override;
    void claim(int index) override;
    int today() override;
    void releaseHandlers() override { handlers_.clear(); }

    // Driver side.
    void setReward(int index, Reward reward) { rewards_[index] = std::move(reward); }
    void setToday(int day) { today_ = day; }

    std::size_t handlerCount() const { return handlers_.size(); }

private:
    std::string name_;
    ServiceLog& log_;
    ServiceNotifier& notifier_;
    std::map<int, ClaimHandler> handlers_;
    std::map<int, Reward> rewards_;
    std::optional<int> today_;
    int nextId_ = 1;
};

} // namespace sw
