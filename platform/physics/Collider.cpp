/*
 * Joins a collider to its world's physics while it is enabled, and has each setter mark the
 * collider's part as changed.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ColliderPart.h"
#include "platform/physics/Physics.h"
#include "platform/World.h"

namespace sw {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    // A plane reports no body, even when it sits on or below one.
    return shape().kind == ShapeSpec::Kind::Plane ? nullptr : Physics::nearestBody(transform());
}

void Collider::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    fieldsChanged();
}

void Collider::setCenter(Vec3 offset) {
    center_ = offset;
    fieldsChanged();
}

void Collider::fieldsChanged() {
    // Without a part there is nothing to mark, and the setter's value is simply stored.
    if (part_) {
        part_->markChanged();
    }
}

void Collider::onEnable() {
    world().physics().add(*this);
}

void Collider::onDisable() {
    world().physics().remove(*this);
}

} // namespace sw
