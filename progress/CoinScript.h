#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The coin collector on the player's machine: a coin driven through pays into the cash, shows its pickup
// effect and goes a second later.
class CoinScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
