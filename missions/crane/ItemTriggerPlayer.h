#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

class BuildingHealth;

// The drill's working trigger: every piece of the building (tagged "drop") it reaches breaks off in a puff
// of dust and costs the building a hit point.
class ItemTriggerPlayer : public sw::Component {
public:
    float MinSize = 0.0f; // range of the broken piece's scale
    float MaxSize = 0.0f;
    sw::Ref<sw::GameObject> DestroyParti;   // the dust effect template
    sw::Ref<sw::GameObject> ParticelEffect; // the last dust made
    sw::Ref<BuildingHealth> buildingHealth; // the building it damages

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;

private:
    static constexpr float dustSeconds = 2.0f;
    static constexpr float pieceSeconds = 2.5f;
};

} // namespace sitework
