#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sw {

class GameObject;
class TransformListener;

enum class Space { Self, World };

// Position, rotation and scale of an object, and its place in the hierarchy. Owned by its GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner)
        : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) {
        localPosition_ = position;
        markChanged();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation) {
        localRotation_ = rotation.normalized();
        markChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) {
        localScale_ = scale;
        markChanged();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) {
        localRotation_ = Quat::euler(degrees);
        markChanged();
    }

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    void translate(Vec3 offset, Space space = Space::Self);
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
    void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { lookAt(target.position(), worldUp); }

    // Counts changes to the local pose, scale and parent: what is worked out from them (and from the
    // ancestors' counts) needs working out again only when a count moved.
    std::uint64_t version() const { return version_; }
    // Told of every later change to this transform or to one above it, until removed.
    void addListener(TransformListener& listener);
    void removeListener(TransformListener& listener);

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, otherwise the local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Transform*>& children() const { return children_; }
    bool isChildOf(const Transform& ancestor) const;
    // Descendant by a path of names, "Panel/Button"; null when absent.
    Transform* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    void unlink();
    // Leaves its parent without unlinking (the parent forgets it later, with dropDeparted).
    void leaveParent();
    // Its own pose changed: counted, and its world pose and every descendant's worked out again on the next
    // read.
    void markChanged();
    void markStale();
    void tellListeners() const;
    // Listeners joined (or left, when negative) below this transform: counted here and on every transform
    // above.
    void countListeners(int delta);
    // Works out the world pose from the parent's, once per change.
    void refresh() const;
    // Every child at once, each left without a parent.
    void releaseChildren();
    // Forgets the children that have left this parent without unlinking themselves.
    void dropDeparted();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    // Beside the parent, so that a look for changes up a chain reads one cache line per transform.
    std::uint64_t version_ = 0;
    // Listeners on this transform and on all its descendants, so that a change tells only the branches that
    // listen.
    int listenedBelow_ = 0;
    std::vector<Transform*> children_;
    std::vector<TransformListener*> listeners_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    // The world pose, worked out on the first read after a change. A transform that is up to date has up to
    // date ancestors, so marking stops at a descendant already marked.
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_ = Vec3::one();
    mutable bool changed_ = true;
};

} // namespace sw
