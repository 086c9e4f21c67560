/*
 * Keeps claim handlers under increasing ids and posts each claim through the notifier, so handlers
 * run when the notification is delivered, not inside claim. Rewards and the calendar day come from
 * what the scenario set, with the system clock standing in for an unset day.
 */
#include "platform/services/HeadlessRewardFacility.h"

#include <chrono>
#include <utility>
#include <vector>

namespace sw {

int HeadlessRewardFacility::addClaimHandler(ClaimHandler handler) {
    log_.record(name_ + ".addClaimHandler");
    const int id = nextId_++;
    handlers_[id] = std::move(handler);
    return id;
}

void HeadlessRewardFacility::removeClaimHandler(int id) {
    log_.record(name_ + ".removeClaimHandler");
    handlers_.erase(id);
}

std::optional<RewardFacility::Reward> HeadlessRewardFacility::reward(int index) {
    log_.record(name_ + ".reward", {std::to_string(index)});
    auto it = rewards_.find(index);
    if (it == rewards_.end()) {
        return std::nullopt;
    }
    return it->second;
}

int HeadlessRewardFacility::today() {
    if (today_) {
        return *today_;
    }
    // Rounds down to whole UTC days: noon on 2 January 1970 gives 1.
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(now.time_since_epoch().count());
}

void HeadlessRewardFacility::claim(int index) {
    notifier_.post([this, index] {
        // Handlers present when the claim is delivered and still present when their turn comes: one may add
        // or remove others.
        std::vector<int> ids;
        for (const auto& [id, handler] : handlers_) {
            ids.push_back(id);
        }
        for (int id : ids) {
            auto it = handlers_.find(id);
            // Skips handlers removed by an earlier one in this delivery, and empty ones, since
            // calling an empty std::function throws.
            if (it == handlers_.end() || !it->second) {
                continue;
            }
            const ClaimHandler handler = it->second; // a copy: it may remove itself
            handler(index);
        }
    });
}

} // namespace sw
