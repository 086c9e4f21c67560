#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// A marker on the site that lights up the cutter button when the player's machine reaches it.
class CheckPlayer : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
