/*
 * Describes a capsule to the physics: setters store a value and queue the collider, and shape()
 * copies the fields as they stand. Values are not checked on that path; validate() only reports
 * problems, and the shape builder copes with bad ones itself.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

void CapsuleCollider::setRadius(float value) {
    radius = value;
    fieldsChanged();
}

void CapsuleCollider::setHeight(float value) {
    height = value;
    fieldsChanged();
}

void CapsuleCollider::setDirection(int value) {
    direction = value;
    fieldsChanged();
}

ShapeSpec CapsuleCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Capsule;
    spec.radius = radius;
    spec.height = height;
    spec.direction = direction;
    spec.center = center;
    return spec;
}

void CapsuleCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<CapsuleCollider>("CapsuleCollider"))
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction)
        .validate([](const CapsuleCollider& capsule) {
            std::vector<std::string> problems;
            if (!(capsule.radius > 0)) {
                problems.push_back("radius must be positive");
            }
            // Zero is allowed: a height below the diameter leaves no straight middle, and the
            // capsule is built as a sphere. NaN fails the comparison and is reported.
            if (!(capsule.height >= 0)) {
                problems.push_back("height must not be negative");
            }
            if (capsule.direction < 0 || capsule.direction > 2) {
                problems.push_back("direction must be 0 (x), 1 (y) or 2 (z)");
            }
            return problems;
        });
}

} // namespace sw
