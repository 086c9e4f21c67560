#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Image;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The pendulum crane: slews under slider 12, raises its boom under slider 10 and slides its load part up and
// down under slider 11.
class PendulamCrane : public sw::Component {
public:
    sw::Ref<sw::GameObject> CraneCenter;
    sw::Ref<sw::GameObject> Arm1;
    sw::Ref<sw::GameObject> Arm2;      // the part that slides up and down
    sw::Ref<sw::GameObject> CraneHand; // not moved
    float smoothVal = 0.0f;            // not used by the motion
    float charAngle = 0.0f;            // the last yaw, pitch and height written
    float Arm1Val = 0.0f;
    float Arm2Val = 0.0f;
    float CraneHandVal = 0.0f;
    sw::Ref<sw::Image> filler;
    bool ispark = false;

    static float sliderValue; // dead zone of the boom; 0 once a crane starts

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
