#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The concrete machine's chute: the pouring stream runs while the chute is over a form's pour mark.
class ConcretePour : public sw::Component {
public:
    sw::Ref<sw::GameObject> objectEnable; // the pouring stream

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
