/*
 * Reaches the other side's object and transform through `collider`, which must be set first.
 */
#include "platform/physics/Collision.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace sw {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

Transform& Collision::transform() const {
    return collider->transform();
}

} // namespace sw
