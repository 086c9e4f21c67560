#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// A person on the site who stops walking when the player's machine hits them.
class CharacterScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onCollisionEnter(const sw::Collision& collision) override;
};

} // namespace sitework
