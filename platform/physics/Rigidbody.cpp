/*
 * Holds the settings and motion requests of a rigid body and passes them to its Bullet body, which
 * is reached through part_. Setters store a value and mark the part as changed. Velocities go
 * straight to Bullet, while forces and move targets wait in members. While part_ is null, setters
 * and move targets are still stored, but velocities and forces are dropped. Enabling and disabling
 * the component adds it to the world's Physics and removes it again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BodyPart.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <cmath>

namespace sw {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float kilograms) {
    mass_ = kilograms;
    fieldsChanged();
}

void Rigidbody::setDrag(float share) {
    drag_ = share;
    fieldsChanged();
}

void Rigidbody::setAngularDrag(float share) {
    angularDrag_ = share;
    fieldsChanged();
}

void Rigidbody::setCenterOfMassOffset(Vec3 offset) {
    centerOfMassOffset_ = offset;
    fieldsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    fieldsChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    fieldsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints frozen) {
    constraints_ = frozen;
    fieldsChanged();
}

// Without a part there is nothing to mark, and the new value simply stays in its field.
void Rigidbody::fieldsChanged() {
    if (part_) {
        part_->markChanged();
    }
}

Vec3 Rigidbody::velocity() const {
    return part_ ? fromBt(part_->body->getLinearVelocity()) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!part_ || isKinematic_) {
        return;
    }
    if (!isFinite(velocity)) {
        world().log().error(gameObject().path() + ": Rigidbody velocity must be finite");
        return;
    }
    // The factor works axis by axis: with a factor of (1, 0, 1), a velocity of (2, 3, 4) becomes
    // (2, 0, 4).
    part_->body->setLinearVelocity(toBt(velocity) * part_->body->getLinearFactor());
    // Setting a velocity does not wake a sleeping Bullet body, so without this it would stay where
    // it is.
    part_->body->activate(true);
    part_->markChanged();
}

Vec3 Rigidbody::angularVelocity() const {
    return part_ ? fromBt(part_->body->getAngularVelocity()) : Vec3{};
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (!part_ || isKinematic_) {
        return;
    }
    if (!isFinite(velocity)) {
        world().log().error(gameObject().path() + ": Rigidbody angular velocity must be finite");
        return;
    }
    part_->body->setAngularVelocity(toBt(velocity) * part_->body->getAngularFactor());
    part_->body->activate(true);
    part_->markChanged();
}

// Reduces the four modes to two running sums, a force and a velocity change, so several calls add
// up. The mass is read at the call: with mass 2, an Acceleration of 3 adds a force of 6 and an
// Impulse of 10 adds a velocity change of 5. A later setMass does not rescale what is already
// summed.
void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!part_ || isKinematic_) {
        return;
    }
    if (!isFinite(force)) {
        world().log().error(gameObject().path() + ": Rigidbody force must be finite");
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force;
        break;
    case ForceMode::Acceleration:
        pendingForce_ += force * mass_;
        break;
    case ForceMode::Impulse:
        // A mass of zero or less adds nothing, which keeps infinities out of the sum.
        pendingVelocityChange_ += mass_ > 0 ? force / mass_ : Vec3{};
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange_ += force;
        break;
    }
    part_->markChanged();
}

// Only records the target, so a later call replaces an earlier one. A position that is not finite
// is ignored without a log entry, and the earlier target stays.
void Rigidbody::movePosition(Vec3 position) {
    if (isFinite(position)) {
        moveTo_ = position;
        fieldsChanged();
    }
}

void Rigidbody::moveRotation(Quat rotation) {
    turnTo_ = rotation.normalized();
    fieldsChanged();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return part_ ? fromBt(part_->body->getCenterOfMassPosition()) : transform().position();
}

// Blends from the pose before the last step to the present one: going from x = 0 to x = 4 with a
// share of 0.25 draws at x = 1. Kinematic bodies and those without a part are drawn where their
// transform is.
Pose Rigidbody::drawnPose() const {
    if (!part_ || isKinematic_) {
        return worldPose(transform());
    }
    const float share = world().physics().drawShare();
    const Pose from = part_->objectPose(part_->stepFrom);
    const Pose to = part_->objectPose();
    return {lerp(from.position, to.position, share), slerp(from.rotation, to.rotation, share).normalized()};
}

bool Rigidbody::isSleeping() const {
    if (part_) {
        part_->bullet.wakeAroundGone(); // what just left under it has woken it
    }
    // A body that Bullet merely wants to deactivate still counts as awake.
    return part_ && !isKinematic_ && part_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (part_) {
        // True forces the activation, as Bullet otherwise skips static and kinematic objects.
        part_->body->activate(true);
        part_->markChanged();
    }
}

void Rigidbody::sleep() {
    if (part_) {
        part_->bullet.wakeAroundGone(); // woken by what left before, then put to sleep
    }
    // Bullet's setActivationState leaves a body with DISABLE_DEACTIVATION as it is, so such a body
    // is passed over before its velocities are cleared.
    if (part_ && !isKinematic_ && part_->body->getActivationState() != DISABLE_DEACTIVATION) {
        part_->body->setLinearVelocity(btVector3(0, 0, 0));
        part_->body->setAngularVelocity(btVector3(0, 0, 0));
        part_->body->setActivationState(ISLAND_SLEEPING);
        part_->markChanged();
    }
}

void Rigidbody::onEnable() {
    world().physics().add(*this);
}

void Rigidbody::onDisable() {
    world().physics().remove(*this);
}

void Rigidbody::registerType(TypeRegistry& registry) {
    registry.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .field("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .field("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .field("centerOfMassOffset", &Rigidbody::centerOfMassOffset, &Rigidbody::setCenterOfMassOffset)
        .field("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .field("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints)
        .op("wakeUp", &Rigidbody::wakeUp)
        .op("sleep", &Rigidbody::sleep)
        .validate([](const Rigidbody& body) {
            std::vector<std::string> problems;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is reported too. The same holds for the drags below, where zero is allowed.
            if (!(body.mass_ > 0)) {
                problems.push_back("mass must be positive");
            }
            if (!(body.drag_ >= 0) || !(body.angularDrag_ >= 0)) {
                problems.push_back("drag and angularDrag must not be negative");
            }
            return problems;
        });
}

} // namespace sw
