/*
 * Reacts to a collision with an object tagged Player by switching off the person's box collider
 * and animator. The object itself stays in the scene. Each component is looked up separately, so a
 * person lacking one still loses the other.
 */
#include "missions/ground/CharacterScript.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void CharacterScript::registerType(sw::TypeRegistry& registry) {
    registry.add<CharacterScript>("CharacterScript");
}

void CharacterScript::onCollisionEnter(const sw::Collision& collision) {
    if (!collision.gameObject().compareTag("Player")) {
        return;
    }
    if (auto* body = getComponent<sw::BoxCollider>()) {
        body->setEnabled(false);
    }
    if (auto* animator = getComponent<sw::Animator>()) {
        animator->setEnabled(false);
    }
}

} // namespace sitework
