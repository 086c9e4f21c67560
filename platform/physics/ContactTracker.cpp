#include "platform/physics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletOwner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace sw {

namespace {

const BulletOwner* ownerOf(const btCollisionObject* object) {
    return static_cast<const BulletOwner*>(object->getUserPointer());
}

} // namespace

void ContactTracker::collect(const btCollisionDispatcher& dispatcher) {
    records_.clear();
    raw_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const BulletOwner* first = ownerOf(manifold->getBody0());
        const BulletOwner* second = ownerOf(manifold->getBody1());
        if (!first || !second) {
            continue;
        }
        const bool trigger = first->trigger || second->trigger;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > touchDistance) {
                continue;
            }
            Collider* c0 = first->colliderAt(point.m_index0);
            Collider* c1 = second->colliderAt(point.m_index1);
            if (!c0 || !c1 || c0 == c1) {
                continue;
            }
            const Vec3 where = fromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            const bool swapped = c1->id_ < c0->id_;
            const BulletOwner& ownerA = swapped ? *second : *first;
            const BulletOwner& ownerB = swapped ? *first : *second;
            Collider* a = swapped ? c1 : c0;
            Collider* b = swapped ? c0 : c1;
            const bool extends = !records_.empty() && records_.back().a == a && records_.back().b == b &&
                                 records_.back().firstPoint + records_.back().pointCount == raw_.size();
            if (!extends) {
                records_.push_back({a->id_, b->id_, trigger, a, b, a->serial_, b->serial_, ownerA.body,
                                    ownerB.body, ownerA.velocityAt(where), ownerB.velocityAt(where),
                                    raw_.size(), 0, true});
            }
            if (!trigger) {
                const Vec3 normal = fromBt(point.m_normalWorldOnB); // from body1 towards body0
                raw_.push_back({where, swapped ? -normal : normal, point.getDistance()});
                ++records_.back().pointCount;
            }
        }
    }
    // Records of one pair keep the order Bullet found them in: where their points start breaks the tie.
    // Bullet keeps its manifolds in the order the pairs met, so from one step to the next they are mostly in
    // order already; then the points are in order too, and the records of a pair lie next to each other,
    // their points as well.
    const auto inOrder = [](const Pair& x, const Pair& y) {
        return x.before(y) || (x.sameKey(y) && x.firstPoint < y.firstPoint);
    };
    const bool ordered = std::is_sorted(records_.begin(), records_.end(), inOrder);
    if (!ordered) {
        std::sort(records_.begin(), records_.end(), inOrder);
    }
    points_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Pair record = records_[i];
        if (kept == 0 || !records_[kept - 1].sameKey(record)) {
            records_[kept] = record;
            records_[kept].firstPoint = ordered ? record.firstPoint : points_.size();
            records_[kept].pointCount = 0;
            ++kept;
        }
        if (!ordered) {
            const auto from = raw_.begin() + static_cast<std::ptrdiff_t>(record.firstPoint);
            points_.insert(points_.end(), from, from + static_cast<std::ptrdiff_t>(record.pointCount));
        }
        records_[kept - 1].pointCount += record.pointCount;
    }
    records_.resize(kept);
    if (ordered) {
        std::swap(points_, raw_);
    }
    std::swap(current_, records_);
}

void ContactTracker::deliver() {
    purgeLeft();
    markFreshAndExits();
    for (const Pair& pair : exits_) {
        send(pair, TriggerPhase::Exit);
    }
    for (const Pair& pair : current_) {
        if (pair.fresh) {
            send(pair, TriggerPhase::Enter);
        }
        send(pair, TriggerPhase::Stay);
    }
    // Whatever left during the callbacks is gone from the pairs kept for the next step.
    std::swap(previous_, current_);
    std::erase_if(previous_, [&](const Pair& pair) { return !valid(pair); });
    left_.clear();
}

void ContactTracker::purgeLeft() {
    if (left_.empty()) {
        return;
    }
    std::sort(left_.begin(), left_.end());
    auto gone = [&](std::uint64_t serial) { return std::binary_search(left_.begin(), left_.end(), serial); };
    std::erase_if(previous_, [&](const Pair& pair) { return gone(pair.serialA) || gone(pair.serialB); });
    left_.clear();
}

void ContactTracker::markFreshAndExits() {
    exits_.clear();
    std::size_t before = 0;
    for (Pair& pair : current_) {
        while (before < previous_.size() && previous_[before].before(pair)) {
            exits_.push_back(previous_[before++]);
        }
        pair.fresh = !(before < previous_.size() && previous_[before].sameKey(pair));
        if (!pair.fresh) {
            ++before;
        }
    }
    exits_.insert(exits_.end(), previous_.begin() + static_cast<std::ptrdiff_t>(before), previous_.end());
}

bool ContactTracker::valid(const Pair& pair) const {
    // An object being destroyed is out at once, though its collider leaves only at the end of the frame.
    return pair.a->serial_ == pair.serialA && pair.b->serial_ == pair.serialB &&
           pair.a->gameObject().activeInHierarchy() && pair.b->gameObject().activeInHierarchy();
}

void ContactTracker::send(const Pair& pair, TriggerPhase phase) {
    if (pair.trigger) {
        tellTrigger(pair, phase, *pair.a, pair.bodyA, *pair.b);
        tellTrigger(pair, phase, *pair.b, pair.bodyB, *pair.a);
    } else {
        tellCollision(pair, phase, *pair.a, pair.bodyA);
        tellCollision(pair, phase, *pair.b, pair.bodyB);
    }
}

void ContactTracker::tellTrigger(const Pair& pair, TriggerPhase phase, Collider& self, Rigidbody* body,
                                 Collider& other) {
    if (!valid(pair)) {
        return;
    }
    self.gameObject().sendTrigger(phase, other);
    if (body && &body->gameObject() != &self.gameObject() && valid(pair)) {
        body->gameObject().sendTrigger(phase, other);
    }
}

void ContactTracker::tellCollision(const Pair& pair, TriggerPhase phase, Collider& self, Rigidbody* body) {
    if (!valid(pair)) {
        return;
    }
    const bool isA = &self == pair.a;
    collision_.collider = isA ? pair.b : pair.a;
    collision_.rigidbody = isA ? pair.bodyB : pair.bodyA;
    collision_.thisCollider = &self;
    collision_.relativeVelocity = isA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    collision_.contacts.clear();
    if (phase != TriggerPhase::Exit) {
        for (std::size_t i = 0; i < pair.pointCount; ++i) {
            ContactPoint point = points_[pair.firstPoint + i];
            if (!isA) {
                point.normal = -point.normal;
            }
            collision_.contacts.push_back(point);
        }
    }
    self.gameObject().sendCollision(phase, collision_);
    if (body && &body->gameObject() != &self.gameObject() && valid(pair)) {
        body->gameObject().sendCollision(phase, collision_);
    }
}

} // namespace sw
