#pragma once

#include "missions/ground/WorkCounter.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A concrete form on the road: every pour into it counts, and the concrete surface rises while the machine
// pours.
class IncreaseCement : public sw::Component {
public:
    sw::Ref<sw::GameObject> child; // the concrete surface that rises

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerStay(sw::Collider& other) override;

private:
    WorkSlot slot_{"ConcreateMachineController"};
};

} // namespace sitework
