/*
 * Describes a box to the physics: each call to shape() copies the current fields into a fresh
 * ShapeSpec, and a resize only queues the collider for the next step.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

void BoxCollider::setSize(Vec3 value) {
    size = value;
    fieldsChanged();
}

ShapeSpec BoxCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Box;
    spec.size = size;
    spec.center = center;
    return spec;
}

void BoxCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<BoxCollider>("BoxCollider"))
        .field("size", &BoxCollider::size)
        .validate([](const BoxCollider& box) {
            std::vector<std::string> problems;
            // Negated so that a NaN extent, which fails every comparison, is reported too.
            if (!(box.size.x > 0 && box.size.y > 0 && box.size.z > 0)) {
                problems.push_back("size must be positive on every axis");
            }
            return problems;
        });
}

} // namespace sw
