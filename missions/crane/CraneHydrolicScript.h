#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Animator;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A crane's hydraulic pistons: sliders 3, 4 and 5, the ones that move its arms and hand, scrub the pistons'
// animations like scrub bars.
class CraneHydrolicScript : public sw::Component {
public:
    sw::Ref<sw::Animator> H1Anim;
    sw::Ref<sw::Animator> H2Anim;
    sw::Ref<sw::Animator> H3Anim;
    float H1Val = 0.0f; // normalised times, 0..1
    float H2Val = 0.0f;
    float H3Val = 0.0f;

    static float sliderValue;

    static void registerType(sw::TypeRegistry& registry);

    // Plays the animator's current state on layer 0 at `normalizedTime`; an unset animator is skipped.
    static void scrub(const sw::Ref<sw::Animator>& animator, float normalizedTime);

    void start() override;
    void update() override;
};

} // namespace sitework
