#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Animator;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The hook of the pendulum crane: slider 13 scrubs its animation up and down.
class CraneHuk : public sw::Component {
public:
    sw::Ref<sw::Animator> H3Anim;
    float H3Val = 0.0f; // normalised time, 0..1

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
