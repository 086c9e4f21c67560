/*
 * Levels a mud patch while the bucket drags over it. An entry creates a fresh trail, each step of
 * contact moves that trail and may raise the material bar, and the exit stops trail and particles.
 * The static trail helpers get everything as arguments and keep no state, so they do not depend on
 * a MudScript instance.
 */
#include "missions/ground/MudScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

namespace {

// Added per physics step, not per second: an empty bar needs about 1250 counted steps, or 25
// seconds at 50 steps a second.
constexpr float levelPerStep = 0.0008f;
constexpr float levellingSpeed = 1.0f; // the machine must move faster than this, in metres per second
constexpr float trackLift = 0.03f;

} // namespace

void MudScript::registerType(sw::TypeRegistry& registry) {
    registry.add<MudScript>("MudScript")
        .field("trailObj", &MudScript::trailObj)
        .field("trail", &MudScript::trail)
        .field("filler", &MudScript::filler)
        .field("rb", &MudScript::rb)
        .field("particles", &MudScript::particles)
        .field("complete", &MudScript::complete)
        .validate([](const MudScript& mud) {
            return GroundCheck::unset(
                {{"trailObj", bool(mud.trailObj), "the bucket draws no track"},
                 {"rb", bool(mud.rb), "the machine's speed cannot be read, so the mud never levels"}});
        });
}

sw::Ref<sw::TrailRenderer> MudScript::newTrail(sw::World& world, const sw::Ref<sw::GameObject>& trailObj) {
    const sw::GameObject* original = trailObj.get();
    // An unset template gives null, which drawTrail and stopTrail both accept.
    return original ? world.instantiate(*original).getComponent<sw::TrailRenderer>() : nullptr;
}

void MudScript::drawTrail(const sw::Component& patch, const sw::Ref<sw::TrailRenderer>& trail,
                          const sw::Ref<sw::ParticleSystem>& particles, const sw::Collider& bucket) {
    if (sw::TrailRenderer* track = trail.get()) {
        const sw::Vec3 at = bucket.transform().position();
        // The track follows the bucket sideways but takes its height from the patch, so at a patch
        // height of 2.0 it lies at 2.03 however high the bucket is.
        track->transform().setPosition({at.x, patch.transform().position().y + trackLift, at.z});
        track->setEmitting(true);
    }
    if (particles) {
        particles->play();
    }
}

void MudScript::stopTrail(const sw::Ref<sw::TrailRenderer>& trail,
                          const sw::Ref<sw::ParticleSystem>& particles) {
    if (trail) {
        trail->setEmitting(false);
    }
    if (particles) {
        particles->stop();
    }
}

void MudScript::start() {
    Mission::useBar(Mission::Bar::Material, filler);
}

// Each pass of the bucket draws a track of its own; the earlier ones stay.
void MudScript::onTriggerEnter(sw::Collider& other) {
    if (other.gameObject().compareTag("bucket")) {
        trail = newTrail(world(), trailObj);
    }
}

void MudScript::onTriggerStay(sw::Collider& other) {
    if (!other.gameObject().compareTag("bucket")) {
        return;
    }
    // Drawn before the bar is looked at, so a patch without a bar still shows its track.
    drawTrail(*this, trail, particles, other);
    sw::Image* bar = filler.get();
    if (!bar) {
        return;
    }
    // Contact alone earns nothing: at exactly 1.0 or slower the bar stays where it is.
    if (rb && rb->speed() > levellingSpeed) {
        bar->setFillAmount(bar->fillAmount() + levelPerStep);
    }
    if (bar->fillAmount() == 1.0f && !complete) {
        // Set before the call and tested on each step, so further contact with a full bar does not
        // complete the mission again.
        complete = true;
        Mission::complete(Mission::Completion::EveryCall);
    }
}

void MudScript::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("bucket")) {
        stopTrail(trail, particles);
    }
}

} // namespace sitework
