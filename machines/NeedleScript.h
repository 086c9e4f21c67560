#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Animator;
class BoxCollider;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The drill machine's needle: the drill button runs it and its trigger, and the drill sound, on and off.
class NeedleScript : public sw::Component {
public:
    sw::Ref<sw::Animator> needleAnim;
    sw::Ref<sw::BoxCollider> NeedleTrigger;
    bool isActive = false;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void ActiveNeedle();
};

} // namespace sitework
