#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A lump of diggable material: breaks when the bucket touches it and counts one load for the mission.
class BucketScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> sandParticles; // template of the breaking effect

    static void registerType(sw::TypeRegistry& registry);

    // The breaking effect of every lump, career or free mode: a copy of `effect` just above the lump.
    static void showBreak(const sw::Component& lump, const sw::Ref<sw::GameObject>& effect);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
