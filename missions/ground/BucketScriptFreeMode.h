#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A lump of diggable material in free mode: breaks when the bucket touches it, counting nothing.
class BucketScriptFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> sandParticles; // template of the breaking effect

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
