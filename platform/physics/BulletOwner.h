#pragma once

#include "platform/Math.h"

#include <vector>

namespace sw {

class Collider;
class Rigidbody;

// What a Bullet collision object stands for, reached through its user pointer by the pair rule, the contact
// reader and the wheel rays.
struct BulletOwner {
    Collider* collider = nullptr;                  // an object of its own: a static collider or a trigger
    const std::vector<Collider*>* parts = nullptr; // a body's compound: its solid colliders by child index
    Rigidbody* body = nullptr;                     // the rigid body it moves with, if any
    const BulletOwner* rider = nullptr;            // a trigger riding on a body: the body's owner
    bool trigger = false;
    bool dynamic = false; // moves under forces: a body that is not kinematic
    // A body's motion at the start of the step, when Bullet found the step's contacts.
    Vec3 linearVelocity;
    Vec3 angularVelocity;
    Vec3 centerOfMass;

    // Velocity at a world point, as the step began.
    Vec3 velocityAt(Vec3 point) const {
        const BulletOwner& moving = rider ? *rider : *this;
        if (!moving.body) {
            return {};
        }
        return moving.linearVelocity + cross(moving.angularVelocity, point - moving.centerOfMass);
    }

    // The collider a contact point refers to; compound contacts name their child by index.
    Collider* colliderAt(int childIndex) const {
        if (collider) {
            return collider;
        }
        if (!parts || childIndex < 0 || childIndex >= static_cast<int>(parts->size())) {
            return nullptr;
        }
        return (*parts)[static_cast<std::size_t>(childIndex)];
    }
};

} // namespace sw
