#include "platform/physics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletOwner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerOverlap.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace sw {

namespace {

const BulletOwner* ownerOf(const btCollisionObject* object) {
    return static_cast<const BulletOwner*>(object->getUserPointer());
}

} // namespace

void ContactTracker::collect(btCollisionDispatcher& dispatcher,
                             const std::vector<TriggerPairs::Pair>& candidates, bool sleepersKept) {
    wholeSet_ = !sleepersKept;
    if (!sleepersKept) {
        // This step compares every pair with every pair of the last step, the sleepers of then included.
        mergeSleepers(previous_);
        records_.clear();
        raw_.clear();
        readContacts(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds(), true);
        sortRecords(sleepers_, sleeperPoints_);
        for (Pair& pair : sleepers_) {
            pair.heard = listens(*pair.a, pair.bodyA) || listens(*pair.b, pair.bodyB);
        }
        listenerJoined_ = false;
    }
    records_.clear();
    raw_.clear();
    readContacts(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds(), false);
    readTriggers(candidates);
    sortRecords(current_, points_);
}

void ContactTracker::readContacts(btPersistentManifold* const* manifolds, int count, bool asleep) {
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = manifolds[m];
        // Bullet leaves a manifold of two sleeping objects as it was.
        if (asleep == (manifold->getBody0()->isActive() || manifold->getBody1()->isActive())) {
            continue;
        }
        const BulletOwner* first = ownerOf(manifold->getBody0());
        const BulletOwner* second = ownerOf(manifold->getBody1());
        if (!first || !second || first->trigger || second->trigger) {
            continue;
        }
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
            Pair& pair = record(*c0, *first, *c1, *second, false, where);
            const Vec3 normal = fromBt(point.m_normalWorldOnB); // from body1 towards body0
            raw_.push_back({where, swapped ? -normal : normal, point.getDistance()});
            ++pair.pointCount;
        }
    }
}

void ContactTracker::readTriggers(const std::vector<TriggerPairs::Pair>& candidates) {
    for (const auto& [proxy0, proxy1] : candidates) {
        const auto* first = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        readTrigger(*first, *second);
    }
}

void ContactTracker::readTrigger(const btCollisionObject& first, const btCollisionObject& second) {
    const BulletOwner* ownerA = ownerOf(&first);
    const BulletOwner* ownerB = ownerOf(&second);
    if (!ownerA || !ownerB || !(ownerA->trigger || ownerB->trigger)) {
        return;
    }
    // A trigger is an object of its own; the other side may be a body's compound of several colliders.
    const bool compoundA = ownerA->collider == nullptr;
    const btCollisionObject& single = compoundA ? second : first;
    const btCollisionObject& other = compoundA ? first : second;
    const BulletOwner& singleOwner = *ownerOf(&single);
    const BulletOwner& otherOwner = *ownerOf(&other);
    const btCollisionShape& shape = *single.getCollisionShape();
    if (otherOwner.collider) {
        if (TriggerOverlap::meets(shape, single.getWorldTransform(), *other.getCollisionShape(),
                                  other.getWorldTransform(), touchDistance)) {
            record(*singleOwner.collider, singleOwner, *otherOwner.collider, otherOwner, true, {});
        }
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(*other.getCollisionShape());
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        Collider* part = otherOwner.colliderAt(child);
        const btTransform at = other.getWorldTransform() * compound.getChildTransform(child);
        if (part && TriggerOverlap::meets(shape, single.getWorldTransform(), *compound.getChildShape(child),
                                          at, touchDistance)) {
            record(*singleOwner.collider, singleOwner, *part, otherOwner, true, {});
        }
    }
}

ContactTracker::Pair& ContactTracker::record(Collider& c0, const BulletOwner& first, Collider& c1,
                                             const BulletOwner& second, bool trigger, Vec3 where) {
    const bool swapped = c1.id_ < c0.id_;
    const BulletOwner& ownerA = swapped ? second : first;
    const BulletOwner& ownerB = swapped ? first : second;
    Collider& a = swapped ? c1 : c0;
    Collider& b = swapped ? c0 : c1;
    const bool extends = !records_.empty() && records_.back().a == &a && records_.back().b == &b &&
                         records_.back().trigger == trigger &&
                         records_.back().firstPoint + records_.back().pointCount == raw_.size();
    if (!extends) {
        records_.push_back({a.id_, b.id_, trigger, &a, &b, a.serial_, b.serial_, ownerA.body, ownerB.body,
                            ownerA.velocityAt(where), ownerB.velocityAt(where), raw_.size(), 0, true});
    }
    return records_.back();
}

void ContactTracker::sortRecords(std::vector<Pair>& pairs, std::vector<ContactPoint>& points) {
    // Sorted by pair; the records of one pair keep the order Bullet found them in. Small keys are sorted, not
    // the records themselves.
    order_.resize(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i) {
        order_[i] = {records_[i].idA, records_[i].idB, records_[i].trigger, static_cast<std::uint32_t>(i)};
    }
    std::sort(order_.begin(), order_.end());
    pairs.clear();
    points.clear();
    for (const Order& next : order_) {
        const Pair& pair = records_[next.record];
        if (pairs.empty() || !pairs.back().sameKey(pair)) {
            pairs.push_back(pair);
            pairs.back().firstPoint = points.size();
            pairs.back().pointCount = 0;
        }
        const auto from = raw_.begin() + static_cast<std::ptrdiff_t>(pair.firstPoint);
        points.insert(points.end(), from, from + static_cast<std::ptrdiff_t>(pair.pointCount));
        pairs.back().pointCount += pair.pointCount;
    }
}

void ContactTracker::mergeSleepers(std::vector<Pair>& pairs) {
    // Both lists are sorted, and a pair of colliders is in one of them only.
    merged_.clear();
    std::merge(pairs.begin(), pairs.end(), sleepers_.begin(), sleepers_.end(), std::back_inserter(merged_),
               [](const Pair& a, const Pair& b) { return a.before(b); });
    std::swap(pairs, merged_);
}

template <class F>
void ContactTracker::eachPair(F&& visit) {
    // The step's pairs in order: the awake ones and the sleepers, which stay where they are.
    std::size_t awake = 0;
    std::size_t asleep = 0;
    while (awake < current_.size() || asleep < sleepers_.size()) {
        const bool sleeperFirst = awake == current_.size() ||
                                  (asleep < sleepers_.size() && sleepers_[asleep].before(current_[awake]));
        if (sleeperFirst) {
            visit(sleepers_[asleep++], sleeperPoints_);
        } else {
            visit(current_[awake++], points_);
        }
    }
}

void ContactTracker::deliver() {
    purgeLeft();
    markFreshAndExits();
    for (const Pair& pair : exits_) {
        send(pair, TriggerPhase::Exit, points_);
    }
    eachPair([&](const Pair& pair, const std::vector<ContactPoint>& points) {
        if (!pair.heard && !listenerJoined_) {
            return; // most resting pairs: nobody on either side hears contacts
        }
        if (pair.fresh) {
            send(pair, TriggerPhase::Enter, points);
        }
        send(pair, TriggerPhase::Stay, points);
    });
    // Whatever left during the callbacks is gone from the pairs kept for the next step. The sleepers are
    // looked at only then: until some body wakes or something leaves, they are the same pairs step after
    // step.
    const bool leftDuring = !left_.empty() || !bodiesLeft_.empty();
    auto invalid = [&](const Pair& pair) { return !valid(pair); };
    std::swap(previous_, current_);
    std::erase_if(previous_, invalid);
    if (leftDuring) {
        std::erase_if(sleepers_, invalid);
    }
    if (wholeSet_) {
        for (Pair& pair : sleepers_) {
            pair.fresh = false; // heard from now on as going on
        }
    }
    left_.clear();
    purgeLeft();
}

void ContactTracker::purgeLeft() {
    // A body that left no longer hears its colliders' pairs; they carry on, or end, as scenery.
    if (!bodiesLeft_.empty()) {
        std::sort(bodiesLeft_.begin(), bodiesLeft_.end(), std::less<>());
        auto left = [&](Rigidbody*& body) {
            if (body && std::binary_search(bodiesLeft_.begin(), bodiesLeft_.end(), body, std::less<>())) {
                body = nullptr;
            }
        };
        for (auto* pairs : {&previous_, &sleepers_}) {
            for (Pair& pair : *pairs) {
                left(pair.bodyA);
                left(pair.bodyB);
            }
        }
        bodiesLeft_.clear();
    }
    if (left_.empty()) {
        return;
    }
    std::sort(left_.begin(), left_.end());
    auto gone = [&](std::uint64_t serial) { return std::binary_search(left_.begin(), left_.end(), serial); };
    for (auto* pairs : {&previous_, &sleepers_}) {
        std::erase_if(*pairs, [&](const Pair& pair) { return gone(pair.serialA) || gone(pair.serialB); });
    }
    left_.clear();
}

void ContactTracker::markFreshAndExits() {
    exits_.clear();
    std::size_t before = 0;
    auto mark = [&](Pair& pair, const std::vector<ContactPoint>&) {
        while (before < previous_.size() && previous_[before].before(pair)) {
            exits_.push_back(previous_[before++]);
        }
        pair.fresh = !(before < previous_.size() && previous_[before].sameKey(pair));
        if (!pair.fresh) {
            ++before;
        }
    };
    // Kept sleepers were all there in the last step, and the last step's awake pairs are awake still.
    if (wholeSet_) {
        eachPair(mark);
    } else {
        for (Pair& pair : current_) {
            mark(pair, points_);
        }
    }
    exits_.insert(exits_.end(), previous_.begin() + static_cast<std::ptrdiff_t>(before), previous_.end());
}

bool ContactTracker::valid(const Pair& pair) const {
    // An object being destroyed is out at once, though its collider leaves only at the end of the frame.
    return pair.a->serial_ == pair.serialA && pair.b->serial_ == pair.serialB &&
           pair.a->gameObject().activeInHierarchy() && pair.b->gameObject().activeInHierarchy();
}

bool ContactTracker::hears(const Pair& pair, const Collider& self, bool began) const {
    if (!began) {
        return valid(pair);
    }
    // An enter reaches a side that is still there, whatever the other side did in its own enter.
    const std::uint64_t serial = &self == pair.a ? pair.serialA : pair.serialB;
    return self.serial_ == serial && self.gameObject().activeInHierarchy();
}

bool ContactTracker::listens(const Collider& self, const Rigidbody* body) {
    return self.gameObject().hearsContacts() || (body && body->gameObject().hearsContacts());
}

void ContactTracker::send(const Pair& pair, TriggerPhase phase, const std::vector<ContactPoint>& points) {
    // Memory of both sides lasts the frame, so an enter may name a side that has just gone.
    const bool began = phase == TriggerPhase::Enter && valid(pair);
    if (pair.trigger) {
        tellTrigger(pair, phase, began, *pair.a, pair.bodyA, *pair.b);
        tellTrigger(pair, phase, began, *pair.b, pair.bodyB, *pair.a);
    } else {
        tellCollision(pair, phase, began, *pair.a, pair.bodyA, points);
        tellCollision(pair, phase, began, *pair.b, pair.bodyB, points);
    }
}

void ContactTracker::tellTrigger(const Pair& pair, TriggerPhase phase, bool began, Collider& self,
                                 Rigidbody* body, Collider& other) {
    if (!listens(self, body) || !hears(pair, self, began)) {
        return;
    }
    self.gameObject().sendTrigger(phase, other);
    if (body && &body->gameObject() != &self.gameObject() && hears(pair, self, began)) {
        body->gameObject().sendTrigger(phase, other);
    }
}

void ContactTracker::tellCollision(const Pair& pair, TriggerPhase phase, bool began, Collider& self,
                                   Rigidbody* body, const std::vector<ContactPoint>& points) {
    // Most resting pairs have nobody listening on either side: that is asked first, as it is the cheaper
    // question, and the contact points need not be copied.
    if (!listens(self, body) || !hears(pair, self, began)) {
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
            ContactPoint point = points[pair.firstPoint + i];
            if (!isA) {
                point.normal = -point.normal;
            }
            collision_.contacts.push_back(point);
        }
    }
    self.gameObject().sendCollision(phase, collision_);
    if (body && &body->gameObject() != &self.gameObject() && hears(pair, self, began)) {
        body->gameObject().sendCollision(phase, collision_);
    }
}

} // namespace sw
