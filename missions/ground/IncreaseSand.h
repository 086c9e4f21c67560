#pragma once

#include "missions/ground/WorkCounter.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace sw {
class BoxCollider;
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A sand bed on the road: each load the sand machine throws in counts, and the bed's surface rises until it
// is full and stops counting.
class IncreaseSand : public sw::Component {
public:
    sw::Ref<sw::GameObject> child; // the sand surface that rises
    sw::Ref<sw::BoxCollider> col;  // this bed's own trigger

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

private:
    sw::Routine MoveUp();

    WorkSlot slot_{"SandFillerScript"};
};

} // namespace sitework
