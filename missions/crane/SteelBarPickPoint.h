#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Rigidbody;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A bar's hook point: the crane's hand (tagged "bucket") takes it when no other bar hangs on the crane, and
// the bar, joined to it by its hinge, swings free below the hand.
class SteelBarPickPoint : public sw::Component {
public:
    sw::Ref<sw::Rigidbody> rb; // the bar's body, let go at pick-up

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
