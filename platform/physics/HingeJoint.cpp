/*
 * Ties a hinge to the physics of its world: enabling hands it to Physics, disabling takes it out
 * again. The Bullet constraint is not built here, so the angle is read from whichever one is held
 * at the moment.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <btBulletDynamicsCommon.h>
#include <numbers>

namespace sw {

// Defined here because the header only forward-declares btHingeConstraint, and unique_ptr needs
// the whole type to delete it.
HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

float HingeJoint::angle() const {
    // With no constraint the answer is 0, the same as at rest.
    if (!constraint_) {
        return 0.0f;
    }
    // Bullet measures in radians: pi/2 becomes 90.
    return constraint_->getHingeAngle() * 180.0f / std::numbers::pi_v<float>;
}

void HingeJoint::onEnable() {
    world().physics().add(*this);
}

void HingeJoint::onDisable() {
    world().physics().remove(*this);
}

void HingeJoint::registerType(TypeRegistry& registry) {
    registry.add<HingeJoint>("HingeJoint")
        .field("connectedBody", &HingeJoint::connectedBody)
        .field("anchor", &HingeJoint::anchor)
        .field("axis", &HingeJoint::axis)
        .field("useLimits", &HingeJoint::useLimits)
        .field("minAngle", &HingeJoint::minAngle)
        .field("maxAngle", &HingeJoint::maxAngle)
        .field("useMotor", &HingeJoint::useMotor)
        .field("targetVelocity", &HingeJoint::targetVelocity)
        .field("motorForce", &HingeJoint::motorForce)
        .validate([](const HingeJoint& joint) {
            std::vector<std::string> problems;
            if (joint.axis == Vec3::zero()) {
                problems.push_back("axis must not be zero");
            }
            if (!joint.getComponent<Rigidbody>()) {
                problems.push_back("needs a Rigidbody on its object");
            }
            return problems;
        });
}

} // namespace sw
