#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A mud patch in free mode: the bucket leaves its track and throws mud; nothing is counted.
class MudScriptFreeMode : public sw::Component {
public:
    sw::Ref<sw::GameObject> trailObj; // template of the track
    sw::Ref<sw::TrailRenderer> trail; // the track drawn now
    sw::Ref<sw::Rigidbody> rb;
    sw::Ref<sw::ParticleSystem> particles;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
