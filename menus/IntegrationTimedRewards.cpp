#include "menus/IntegrationTimedRewards.h"

#include "platform/services/RewardFacility.h"
#include "platform/services/Services.h"
#include "platform/World.h"

void IntegrationTimedRewards::registerType(sw::TypeRegistry& registry) {
    registry.add<IntegrationTimedRewards>("IntegrationTimedRewards")
        .op("OnClaimPrizeTimedRewards", &IntegrationTimedRewards::OnClaimPrizeTimedRewards);
}

void IntegrationTimedRewards::onEnable() {
    sw::Ref<IntegrationTimedRewards> self(this);
    claims_ = world().services().timedRewards().addClaimHandler([self](int index) {
        if (self) {
            self->OnClaimPrizeTimedRewards(index);
        }
    });
}

void IntegrationTimedRewards::onDisable() {
    if (claims_ != 0) {
        world().services().timedRewards().removeClaimHandler(claims_);
        claims_ = 0;
    }
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    const auto prize = world().services().timedRewards().reward(index);
    if (!prize) {
        world().log().warning("IntegrationTimedRewards: the facility lists no reward at " +
                              std::to_string(index));
        return;
    }
    world().log().info(prize->unit);
    world().log().info(std::to_string(prize->amount));
}
