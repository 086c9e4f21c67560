#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Tick marks of a dialog that follow the stored control layout: tick n for layout n.
class PausedScript : public sw::Component {
public:
    std::vector<sw::Ref<sw::GameObject>> Ticks;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void ActiveTick(int no);
};

} // namespace sitework
