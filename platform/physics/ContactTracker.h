#pragma once

#include "platform/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/TriggerPairs.h"

#include <compare>
#include <cstdint>
#include <vector>

class btCollisionDispatcher;
class btCollisionObject;
class btPersistentManifold;

namespace sw {

class Collider;
class Rigidbody;
struct BulletOwner;

// Turns Bullet's contacts into trigger and collision callbacks. Each step the touching pairs are compared
// with the previous step's: exits first, then for each pair an enter on its first step and a stay on every
// step, the first included. Pairs go in the order of their colliders' creation ids, lower id first, and each
// side is told at its collider's object and then at its body's object, when that is another one. A collider
// that leaves the physics ends its contacts without an exit. Both sides of a pair that began in a step hear
// its enter, even when the first side's callback destroys itself; after that, a side that has gone ends the
// pair. Nothing kept from one step to the next is reached through once its collider or body has left.
class ContactTracker {
public:
    // How close two colliders count as touching, in metres.
    static constexpr float touchDistance = 0.005f;

    // Solid pairs from Bullet's contact points; pairs with a trigger from the broadphase's candidates,
    // decided by whether their shapes overlap. `sleepersKept`: no body fell asleep or woke and no collider or
    // body joined or left since the last step, so the pairs of sleeping objects are the ones read then, and
    // are reused rather than read and sorted again.
    void collect(btCollisionDispatcher& dispatcher, const std::vector<TriggerPairs::Pair>& candidates,
                 bool sleepersKept);
    void deliver();
    // The collider that joined with `serial` has left.
    void forget(std::uint64_t serial) { left_.push_back(serial); }
    // The body has left the physics and may be freed before the next step: no pair may reach it again.
    void forget(const Rigidbody& body) { bodiesLeft_.push_back(&body); }
    // An object began to hear contacts: every pair may have a listener again, until the sleepers are read
    // anew.
    void listenerJoined() { listenerJoined_ = true; }

private:
    struct Pair {
        std::uint64_t idA, idB; // idA < idB
        bool trigger;
        Collider* a;
        Collider* b;
        std::uint64_t serialA, serialB;
        Rigidbody* bodyA;
        Rigidbody* bodyB;
        Vec3 velocityA, velocityB;
        std::size_t firstPoint, pointCount; // contact points, normals from b towards a
        bool fresh;
        bool heard = true; // a sleeper: someone on either side heard contacts when it was read

        bool sameKey(const Pair& o) const { return idA == o.idA && idB == o.idB && trigger == o.trigger; }
        bool before(const Pair& o) const {
            return idA != o.idA ? idA < o.idA : (idB != o.idB ? idB < o.idB : trigger < o.trigger);
        }
    };

    struct Order {
        std::uint64_t idA, idB;
        bool trigger;
        std::uint32_t record; // the index in records_: keeps Bullet's order within a pair
        auto operator<=>(const Order&) const = default;
    };

    void readContacts(btPersistentManifold* const* manifolds, int count, bool asleep);
    void readTriggers(const std::vector<TriggerPairs::Pair>& candidates);
    void readTrigger(const btCollisionObject& first, const btCollisionObject& second);
    Pair& record(Collider& c0, const BulletOwner& first, Collider& c1, const BulletOwner& second,
                 bool trigger, Vec3 where);
    void sortRecords(std::vector<Pair>& pairs, std::vector<ContactPoint>& points);
    // The sleepers put in among `pairs` (without their points).
    void mergeSleepers(std::vector<Pair>& pairs);
    // Calls visit(pair, its points) for the step's pairs, awake and asleep, in order.
    template <class F>
    void eachPair(F&& visit);
    void purgeLeft();
    void markFreshAndExits();
    bool valid(const Pair& pair) const;
    bool hears(const Pair& pair, const Collider& self, bool began) const;
    // Whether a component on the collider's object or its body's hears contacts at all.
    static bool listens(const Collider& self, const Rigidbody* body);
    void send(const Pair& pair, TriggerPhase phase, const std::vector<ContactPoint>& points);
    void tellTrigger(const Pair& pair, TriggerPhase phase, bool began, Collider& self, Rigidbody* body,
                     Collider& other);
    void tellCollision(const Pair& pair, TriggerPhase phase, bool began, Collider& self, Rigidbody* body,
                       const std::vector<ContactPoint>& points);

    // The last step's pairs, less the sleepers: they stay in sleepers_ until some body wakes or falls asleep,
    // or something joins or leaves.
    std::vector<Pair> previous_;
    std::vector<Pair> current_; // the step's awake pairs and trigger pairs
    std::vector<Pair> exits_;
    std::vector<Pair> records_; // per manifold and pair, as Bullet found them
    std::vector<Order> order_;
    std::vector<ContactPoint> raw_;    // points of records_
    std::vector<ContactPoint> points_; // points of current_
    std::vector<Pair> sleepers_;       // pairs of two sleeping (or static) objects, sorted
    std::vector<ContactPoint> sleeperPoints_;
    std::vector<Pair> merged_;
    // The sleepers were read again this step: every pair is compared with the last step's.
    bool wholeSet_ = true;
    bool listenerJoined_ = false; // since the sleepers were read
    std::vector<std::uint64_t> left_;
    std::vector<const Rigidbody*> bodiesLeft_; // compared, never reached through
    Collision collision_;                      // handed to each receiver in turn
};

} // namespace sw
