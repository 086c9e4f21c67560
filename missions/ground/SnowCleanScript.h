#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Image;
class Rigidbody;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The clearing truck: driving over its marked area fills the material bar, and a full bar completes the
// mission.
class SnowCleanScript : public sw::Component {
public:
    bool ispark = false; // inside the area
    bool isComplete = false;
    sw::Ref<sw::Image> filler; // replaced at start by the mission controller's material bar
    float val = 0.0f;          // bar per second while clearing
    sw::Ref<sw::Rigidbody> rb; // the truck's body

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
