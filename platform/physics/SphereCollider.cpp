/*
 * Describes a ball to the physics by its radius and the collider's offset, and registers that
 * radius as a validated field.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

void SphereCollider::setRadius(float value) {
    radius_ = value;
    fieldsChanged();
}

ShapeSpec SphereCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Sphere;
    spec.radius = radius_;
    spec.center = center();
    return spec;
}

void SphereCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<SphereCollider>("SphereCollider"))
        .field("radius", &SphereCollider::radius, &SphereCollider::setRadius)
        .validate([](const SphereCollider& sphere) {
            std::vector<std::string> problems;
            // The negated test reports NaN as well as zero and negatives; setRadius itself takes
            // any value.
            if (!(sphere.radius_ > 0)) {
                problems.push_back("radius must be positive");
            }
            return problems;
        });
}

} // namespace sw
