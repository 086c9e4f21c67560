#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The crane in free mode: the Pro crane's joints, with a first arm that stops at -50, and no park zone.
class CraneScriptFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> CraneCenter;
    sw::Ref<sw::GameObject> Arm1;
    sw::Ref<sw::GameObject> Arm2;
    sw::Ref<sw::GameObject> CraneHand;
    float smoothVal = 0.0f; // the hand's degrees per second

    static float sliderValue; // dead zone of the arms and the hand; 0 once a crane starts

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
