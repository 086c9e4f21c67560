#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/ShapeSpec.h"

#include <cstdint>
#include <memory>

namespace sw {

template <class T>
class TypeBuilder;
class TypeRegistry;

class ColliderPart;
class Rigidbody;

// The base of every collider: a solid shape that bodies bump into, or (isTrigger) a volume that reports what
// passes through it. A collider on an object with a rigid body, or anywhere below one, is a part of the
// nearest such body and moves with it; any other collider is static scenery that follows its transform.
// Changes to the fields (through the setters, as scene data, template copies and scenarios make them too),
// the transform and the scale take effect at the next physics step.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    Vec3 center() const { return center_; } // offset of the shape from the object, in its local axes
    void setCenter(Vec3 offset);

    // The nearest enabled rigid body on this object or above it; null for static scenery.
    Rigidbody* attachedRigidbody() const;
    // The shape in the object's own units; the physics scales it by the object's world scale.
    virtual ShapeSpec shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // The fields every collider shares, for the registrations of the concrete colliders.
    template <class T>
    static TypeBuilder<T> addColliderFields(TypeBuilder<T> type) {
        type.field("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
            .field("center", &Collider::center, &Collider::setCenter);
        return type;
    }
    // A field changed: the next physics step looks at this collider again.
    void fieldsChanged();

private:
    friend class Physics;
    friend class BodyPart;
    friend class ContactTracker;

    bool isTrigger_ = false;
    Vec3 center_;
    std::uint64_t id_ = 0;     // creation order in the physics: the order contacts are delivered in
    std::uint64_t serial_ = 0; // one per time it joined the physics; 0 while out
    std::unique_ptr<ColliderPart> part_;
};

} // namespace sw
