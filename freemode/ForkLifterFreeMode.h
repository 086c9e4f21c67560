#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The forklift in free mode: slider 7 moves the fork carriage up and down its mast, nothing else.
class ForkLifterFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> FrontLifter;
    float smoothVal = 0.0f; // fork metres per second
    float min = 0.0f;       // fork height limits
    float max = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
