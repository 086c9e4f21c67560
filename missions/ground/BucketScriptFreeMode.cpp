/*
 * Breaks a free-mode lump when a collider tagged bucket enters its trigger: the shared
 * BucketScript::showBreak spawns the effect, then the lump's object is destroyed. No mission
 * counter is touched on this path.
 */
#include "missions/ground/BucketScriptFreeMode.h"

#include "missions/ground/BucketScript.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void BucketScriptFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<BucketScriptFreeMode>("BucketScriptFreeMode")
        .field("sandParticles", &BucketScriptFreeMode::sandParticles)
        .validate([](const BucketScriptFreeMode& lump) {
            return GroundCheck::unset(
                {{"sandParticles", bool(lump.sandParticles), "the lump breaks without its effect template"}});
        });
}

void BucketScriptFreeMode::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("bucket")) {
        return;
    }
    BucketScript::showBreak(*this, sandParticles);
    // The effect takes its place and rotation from this lump, so it is spawned first.
    world().destroy(gameObject());
}

} // namespace sitework
