#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A mud patch: the bucket dragged through it leaves a track and throws mud, and while the machine moves it
// levels the patch, filling the material bar until the mission completes.
class MudScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> trailObj; // template of the track
    sw::Ref<sw::TrailRenderer> trail; // the track drawn now
    sw::Ref<sw::Image> filler;        // replaced at start by the mission controller's material bar
    sw::Ref<sw::Rigidbody> rb;        // the machine's body
    sw::Ref<sw::ParticleSystem> particles;
    bool complete = false;

    static void registerType(sw::TypeRegistry& registry);

    // The track and the flying mud of every patch, career or free mode.
    static sw::Ref<sw::TrailRenderer> newTrail(sw::World& world, const sw::Ref<sw::GameObject>& trailObj);
    static void drawTrail(const sw::Component& patch, const sw::Ref<sw::TrailRenderer>& trail,
                          const sw::Ref<sw::ParticleSystem>& particles, const sw::Collider& bucket);
    static void stopTrail(const sw::Ref<sw::TrailRenderer>& trail,
                          const sw::Ref<sw::ParticleSystem>& particles);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
