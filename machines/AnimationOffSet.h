#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Renderer;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A running surface (a conveyor, a track) whose texture scrolls with game time.
class AnimationOffSet : public sw::Component {
public:
    float scrollSpeedmove = 0.5f;
    sw::Ref<sw::Renderer> meshrenderer;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
