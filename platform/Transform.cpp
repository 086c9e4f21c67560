/*
 * Keeps a tree of poses in which the local values are stored and the world values are a cache
 * worked out from them. Setters that take world values convert them to local ones against the
 * parent, then markChanged raises the version, marks the branch stale and tells its listeners.
 * World reads go through refresh, which brings the ancestors up to date first. Linking and leaving
 * also move listener counts along the parent chain, so a count must be taken off while parent_
 * still points at the old parent.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/TransformListener.h"

#include <algorithm>

namespace sw {

// The version rises even when the transform is already stale, so a reader comparing versions sees
// this change too. Marking comes before telling: a listener that reads the world pose then gets
// the new one, not the cached one.
void Transform::markChanged() {
    ++version_;
    markStale();
    if (listenedBelow_ != 0) {
        tellListeners();
    }
}

void Transform::tellListeners() const {
    for (TransformListener* listener : listeners_) {
        listener->transformChanged();
    }
    for (const Transform* child : children_) {
        // Zero means that nothing in the child's whole branch listens, so the walk skips it.
        if (child->listenedBelow_ != 0) {
            child->tellListeners();
        }
    }
}

void Transform::addListener(TransformListener& listener) {
    listeners_.push_back(&listener);
    countListeners(1);
}

void Transform::removeListener(TransformListener& listener) {
    // The count drops only if something was erased, so removing a listener that is not registered
    // changes nothing.
    if (std::erase(listeners_, &listener) != 0) {
        countListeners(-1);
    }
}

void Transform::countListeners(int delta) {
    for (Transform* t = this; t; t = t->parent_) {
        t->listenedBelow_ += delta;
    }
}

void Transform::markStale() {
    // Several changes between two reads walk the subtree once; the later calls end here.
    if (changed_) {
        return;
    }
    changed_ = true;
    for (Transform* child : children_) {
        child->markStale();
    }
}

void Transform::refresh() const {
    if (!changed_) {
        return;
    }
    if (parent_) {
        // The parent has to be current first, because its worldRotation_ and worldScale_ are read
        // directly below, past the getters that would refresh them.
        parent_->refresh();
        worldPosition_ = parent_->transformPoint(localPosition_);
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        worldScale_ = scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    changed_ = false;
}

Vec3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::setPosition(Vec3 position) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(position) : position;
    markChanged();
}

Quat Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(Quat rotation) {
    // refresh multiplies the parent's rotation by the local one, so the parent's inverse goes on
    // the left here to make that product come back to the requested rotation.
    localRotation_ =
        parent_ ? (parent_->rotation().inverse() * rotation).normalized() : rotation.normalized();
    markChanged();
}

Vec3 Transform::lossyScale() const {
    refresh();
    return worldScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scales, then rotates, then moves; inverseTransformPoint undoes the same steps in reverse
    // order.
    return position() + rotation() * scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 unrotated = rotation().inverse() * (world - position());
    const Vec3 s = lossyScale();
    // An axis scaled to zero has no inverse and yields 0 instead of infinity. With an unrotated
    // transform at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2.
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(unrotated.x, s.x), divide(unrotated.y, s.y), divide(unrotated.z, s.z)};
}

void Transform::translate(Vec3 offset, Space space) {
    // A Self offset is turned by the world rotation but not scaled, so moving by 2 covers 2 world
    // units whatever the scale.
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat delta = Quat::euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World case multiplies
        // on the left to turn about the world's.
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quat delta = Quat::angleAxis(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - position();
    // A target at this very position gives no direction to face, so the rotation stays as it is.
    if (direction.sqrLength() == 0.0f) {
        return;
    }
    setRotation(Quat::lookRotation(direction, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Hanging a transform below itself or a descendant would close a loop, and the walks along
    // parent_ would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    // Read before unlink, while the old parent still contributes to the world pose.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    unlink();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // The whole branch's listeners join the new ancestors at once: a branch with 3 adds 3 to
        // each of them.
        parent_->countListeners(listenedBelow_);
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
        // A zero parent scale cannot be divided out, so the world value is kept as the local one.
        // A world scale of 6 under a parent scale of 2 gives 3.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Covers the scale written directly above, and the case where the local values stay and the
    // world pose follows the new parent.
    markChanged();
    owner_.parentChanged();
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return *top;
}

// The walk starts at this transform, so it counts as a child of itself; setParent relies on the
// walk to refuse loops.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // Siblings may share a name: if the first "Panel" has no "Button" below it, the search
        // goes on with the next "Panel".
        if (Transform* found = child->find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

void Transform::unlink() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Must come before parent_ is cleared, or the old ancestors would keep counting listeners that
    // have left.
    parent_->countListeners(-listenedBelow_);
    parent_ = nullptr;
    markChanged();
}

// The old parent's children_ still holds this pointer afterwards; the cleared parent_ is how
// dropDeparted and releaseChildren recognise it.
void Transform::leaveParent() {
    if (parent_) {
        parent_->countListeners(-listenedBelow_);
    }
    parent_ = nullptr;
    markChanged();
}

// The children keep their local values and their own listener counts, so each one's local pose
// becomes its world pose.
void Transform::releaseChildren() {
    for (Transform* child : children_) {
        if (child->parent_ == this) { // one that left already took its count along
            countListeners(-child->listenedBelow_);
        }
        child->parent_ = nullptr;
        child->markChanged();
    }
    children_.clear();
}

void Transform::dropDeparted() {
    // Reads parent_ through each pointer, so children that have left must still exist when this
    // runs.
    std::erase_if(children_, [this](const Transform* child) { return child->parent_ != this; });
}

} // namespace sw
