/*
 * Turns a capsule's radius, height and long axis into a ShapeSpec, and registers the three as
 * fields with their checks. The setters store a value as given and then call fieldsChanged();
 * ranges are looked at in the validator.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

void CapsuleCollider::setRadius(float value) {
    radius_ = value;
    fieldsChanged();
}

void CapsuleCollider::setHeight(float value) {
    height_ = value;
    fieldsChanged();
}

void CapsuleCollider::setDirection(int value) {
    direction_ = value;
    fieldsChanged();
}

ShapeSpec CapsuleCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Capsule;
    spec.radius = radius_;
    spec.height = height_;
    spec.direction = direction_;
    spec.center = center();
    return spec;
}

void CapsuleCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<CapsuleCollider>("CapsuleCollider"))
        .field("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .field("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .field("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection)
        .validate([](const CapsuleCollider& capsule) {
            // Each check adds its own message, so radius 0, height -1 and direction 3 are reported
            // together as three problems.
            std::vector<std::string> problems;
            if (!(capsule.radius_ > 0)) {
                problems.push_back("radius must be positive");
            }
            // Zero passes here, unlike for the radius; NaN fails the comparison and is reported.
            if (!(capsule.height_ >= 0)) {
                problems.push_back("height must not be negative");
            }
            if (capsule.direction_ < 0 || capsule.direction_ > 2) {
                problems.push_back("direction must be 0 (x), 1 (y) or 2 (z)");
            }
            return problems;
        });
}

} // namespace sw
