#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A plant on the site: cleared by the bucket and counted for the mission.
class PlantsScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> sandParticles;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
};

} // namespace sitework
