#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// A tree to be moved: counted once when it reaches the target area.
class TreeScript : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
