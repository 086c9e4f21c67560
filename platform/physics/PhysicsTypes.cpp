/*
 * Passes one type registry to the static registerType of the physics components in turn;
 * Rigidbody's, for one, adds its fields, operations and validation under the name "Rigidbody". A
 * new physics component needs its own call here to be registered along with these.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/TypeRegistry.h"

namespace sw {

void registerPhysicsTypes(TypeRegistry& registry) {
    BoxCollider::registerType(registry);
    SphereCollider::registerType(registry);
    CapsuleCollider::registerType(registry);
    GroundCollider::registerType(registry);
    Rigidbody::registerType(registry);
    HingeJoint::registerType(registry);
    WheelCollider::registerType(registry);
    VehicleController::registerType(registry);
}

} // namespace sw
