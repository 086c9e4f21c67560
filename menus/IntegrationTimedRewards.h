#pragma once

#include "menus/RewardClaims.h"
#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Hears the timed-reward facility's claims and logs them; the game grants nothing for them.
class IntegrationTimedRewards : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
    void onDisable() override;

    void OnClaimPrizeTimedRewards(int index);

private:
    RewardClaims claims_;
};

} // namespace sitework
