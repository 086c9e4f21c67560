/*
 * Breaks a lump when a collider tagged bucket enters its trigger: it spawns a copy of the effect
 * template, adds one to the mission's sand counter and destroys the lump. showBreak is static and
 * gets the lump and template as arguments, so BucketScriptFreeMode uses it as well.
 */
#include "missions/ground/BucketScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace {

constexpr float effectLift = 0.3f;

} // namespace

void BucketScript::registerType(sw::TypeRegistry& registry) {
    registry.add<BucketScript>("BucketScript")
        .field("sandParticles", &BucketScript::sandParticles)
        .validate([](const BucketScript& lump) {
            return GroundCheck::unset(
                {{"sandParticles", bool(lump.sandParticles), "the lump breaks without its effect template"}});
        });
}

void BucketScript::showBreak(const sw::Component& lump, const sw::Ref<sw::GameObject>& effect) {
    const sw::GameObject* original = effect.get();
    if (!original) {
        return;
    }
    const sw::Transform& at = lump.transform();
    sw::GameObject& copy = lump.world().instantiate(*original, at.position(), at.rotation());
    // The lift is added to the height the copy already has, so a lump at 2.0 shows its effect at
    // 2.3.
    copy.transform().setPosition(copy.transform().position() + sw::Vec3{0, effectLift, 0});
}

void BucketScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("bucket")) {
        return;
    }
    showBreak(*this, sandParticles);
    Mission::count(Mission::Counter::Sand);
    // Comes last, because showBreak still reads this lump's transform and world.
    world().destroy(gameObject());
}

} // namespace sitework
