#pragma once

#include "missions/ground/WorkCounter.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A sand heap on the road: every pass of the roller counts, and while the roller is on it the heap sinks and
// the flat surface rises.
class DescreaseSand : public sw::Component {
public:
    sw::Ref<sw::GameObject> child1; // the heap that sinks
    sw::Ref<sw::GameObject> child2; // the flat surface that rises

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerStay(sw::Collider& other) override;

private:
    WorkSlot slot_{"RoadRollerScript"};
};

} // namespace sitework
