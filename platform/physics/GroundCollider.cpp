/*
 * Describes the ground to the physics as a plane with just its kind and centre set, and registers
 * its fields.
 */
#include "platform/physics/GroundCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

ShapeSpec GroundCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Plane;
    spec.center = center();
    return spec;
}

void GroundCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<GroundCollider>("GroundCollider"));
}

} // namespace sw
