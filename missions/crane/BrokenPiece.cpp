/*
 * Offers the separate steps of breaking off a piece; the caller picks and orders them, and nothing
 * is remembered between calls.
 */
#include "missions/crane/BrokenPiece.h"

#include "career/Mission.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "platform/World.h"

namespace sitework {

void BrokenPiece::release(sw::GameObject& piece) {
    if (sw::Rigidbody* body = piece.getComponent<sw::Rigidbody>()) {
        // Both are needed: a kinematic body ignores gravity, and leftover constraints would still
        // hold it on the frozen axes.
        body->setIsKinematic(false);
        body->setConstraints(sw::RigidbodyConstraints::None);
    }
}

sw::Ref<sw::GameObject> BrokenPiece::effect(const sw::Ref<sw::GameObject>& effectTemplate,
                                            sw::GameObject& near, float lifetime) {
    const sw::GameObject* original = effectTemplate.get();
    if (!original) {
        return {};
    }
    sw::World& world = near.world();
    sw::GameObject& made = world.instantiate(*original, near.transform().position(), sw::Quat::identity());
    world.destroy(made, lifetime);
    return &made;
}

void BrokenPiece::knockOff(sw::GameObject& piece, float size, float lifetime) {
    // Detaching comes first so that the local scale is also the world scale; under a parent scaled
    // by 2, a size of 0.5 would come out as 1.
    piece.transform().setParent(nullptr, true);
    piece.transform().setLocalScale({size, size, size});
    Mission::shakeCamera();
    sw::World& world = piece.world();
    world.services().haptics().pulse(sw::Haptics::Impact::Medium);
    world.destroy(piece, lifetime);
}

} // namespace sitework
