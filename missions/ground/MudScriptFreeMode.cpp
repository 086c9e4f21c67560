/*
 * Draws the bucket's track and flying mud while the bucket is inside the patch, by passing the
 * trigger events to static helpers of the career patch. Entry makes the trail, stay steps draw
 * with it and exit stops it, so the trail ref stored on entry links the three. No bar or mission
 * counter is touched.
 */
#include "missions/ground/MudScriptFreeMode.h"

#include "missions/ground/GroundCheck.h"
#include "missions/ground/MudScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void MudScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<MudScriptFreeMode>("MudScriptFreeMode")
        .field("trailObj", &MudScriptFreeMode::trailObj)
        .field("trail", &MudScriptFreeMode::trail)
        .field("rb", &MudScriptFreeMode::rb)
        .field("particles", &MudScriptFreeMode::particles)
        .validate([](const MudScriptFreeMode& mud) {
            return GroundCheck::unset({{"trailObj", bool(mud.trailObj), "the bucket draws no track"}});
        });
}

void MudScriptFreeMode::onTriggerEnter(sw::Collider& other) {
    if (other.gameObject().compareTag("bucket")) {
        // A new entry overwrites the ref, so later stay and exit steps act on the newest track.
        trail = MudScript::newTrail(world(), trailObj);
    }
}

void MudScriptFreeMode::onTriggerStay(sw::Collider& other) {
    if (other.gameObject().compareTag("bucket")) {
        MudScript::drawTrail(*this, trail, particles, other);
    }
}

void MudScriptFreeMode::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("bucket")) {
        MudScript::stopTrail(trail, particles);
    }
}

} // namespace sitework
