#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace sw {
class BoxCollider;
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

class rotateCutterBlade;

// The stone cutter: its button runs the blade, the cutting trigger and the cutter sound; a rock's piece
// (tagged "drop") the blade touches sparks, and a second later breaks off and costs its rock a hit point.
// Driving into the stone area makes the cutter button pulse.
class RotateCutter : public sw::Component {
public:
    int speed = 0;
    sw::Ref<sw::GameObject> DestroyParti;   // the dust effect template
    sw::Ref<sw::GameObject> ParticelEffect; // the last dust made
    sw::Ref<sw::GameObject> MetalicEffect;  // the spark effect template
    sw::Ref<sw::GameObject> mat;            // the last sparks made
    sw::Ref<sw::GameObject> EffectTrans;    // where sparks appear
    float size = 0.0f;                      // the scale of the last piece
    float MaximumTime = 0.0f;
    sw::WaitAwaiter wt = sw::waitSeconds(1.0f);
    sw::Ref<rotateCutterBlade> CutterBlade;
    sw::Ref<sw::BoxCollider> CutterTrigger;
    sw::Ref<sw::BoxCollider> CutterCollider;
    bool isActive = false; // the blade runs

    static int StonesCount; // rocks destroyed

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

    // The cutter button.
    void ActiveCutter();

private:
    static constexpr float sparkSeconds = 2.0f;
    static constexpr float dustSeconds = 2.0f;
    static constexpr float pieceSeconds = 3.5f;

    void touch(sw::GameObject& piece);
    void arrive(sw::GameObject& area);
    sw::Routine DestroyAfterTime(sw::Ref<sw::GameObject> piece);
};

} // namespace sitework
