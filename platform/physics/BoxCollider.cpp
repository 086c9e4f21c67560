/*
 * Describes a box collider to the physics as a ShapeSpec built from its current fields, and
 * registers its size along with the check on it.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/TypeRegistry.h"

namespace sw {

void BoxCollider::setSize(Vec3 value) {
    size_ = value;
    fieldsChanged();
}

ShapeSpec BoxCollider::shape() const {
    ShapeSpec spec;
    spec.kind = ShapeSpec::Kind::Box;
    spec.size = size_;
    spec.center = center();
    return spec;
}

void BoxCollider::registerType(TypeRegistry& registry) {
    addColliderFields(registry.add<BoxCollider>("BoxCollider"))
        .field("size", &BoxCollider::size, &BoxCollider::setSize)
        .validate([](const BoxCollider& box) {
            std::vector<std::string> problems;
            // The negated test also catches NaN; a size of (1, 0, 0) yields one problem, not two.
            if (!(box.size_.x > 0 && box.size_.y > 0 && box.size_.z > 0)) {
                problems.push_back("size must be positive on every axis");
            }
            return problems;
        });
}

} // namespace sw
