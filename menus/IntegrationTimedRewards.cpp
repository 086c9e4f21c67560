/*
 * Subscribes to the timed-reward facility while the component is enabled and logs the unit and
 * amount of each claimed reward. A claim arrives as an index, which is looked up in the facility
 * again.
 */
#include "menus/IntegrationTimedRewards.h"

#include "platform/services/RewardFacility.h"
#include "platform/services/Services.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void IntegrationTimedRewards::registerType(sw::TypeRegistry& registry) {
    registry.add<IntegrationTimedRewards>("IntegrationTimedRewards")
        .op("OnClaimPrizeTimedRewards", &IntegrationTimedRewards::OnClaimPrizeTimedRewards);
}

void IntegrationTimedRewards::onEnable() {
    claims_.listen(world().services().timedRewards(), *this,
                   &IntegrationTimedRewards::OnClaimPrizeTimedRewards);
}

// Pairs with onEnable: both name the same facility, so the subscription ends where it was made.
void IntegrationTimedRewards::onDisable() {
    claims_.stop(world().services().timedRewards());
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    const auto prize = world().services().timedRewards().reward(index);
    // An index without a reward is only warned about, since the lines below dereference prize.
    if (!prize) {
        world().log().warning("IntegrationTimedRewards: the facility lists no reward at " +
                              std::to_string(index));
        return;
    }
    world().log().info(prize->unit);
    world().log().info(std::to_string(prize->amount));
}

} // namespace sitework
