#pragma once

#include "platform/Math.h"

#include <vector>

namespace sw {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A point where two colliders touch.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;      // pointing from the other collider towards the receiving one
    float separation; // negative when they overlap
};

// What a collision callback is told about the contact.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the body the other collider is part of, if any
    Collider* thisCollider = nullptr;   // the receiving side's own collider
    Vec3 relativeVelocity;              // the other's velocity minus the receiver's, at the contact
    std::vector<ContactPoint> contacts; // empty on exit

    GameObject& gameObject() const; // the other collider's object
    Transform& transform() const;
};

} // namespace sw
