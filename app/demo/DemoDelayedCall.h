#pragma once

#include "platform/Component.h"
#include "platform/TypeRegistry.h"

#include <string>

namespace sitework {

// A site lamp that lights `delay` seconds after it starts: a delayed call by name ("Fire").
class DemoDelayedCall : public sw::Component {
public:
    float delay = 1.0f;
    std::string countKey; // when set, each firing adds one to this settings key
    int fired = 0;

    // Every firing of every lamp since the program started.
    static int firedTotal;

    void start() override;
    void Fire();

    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
