/*
 * Keeps an object's component list, scene membership and active flag in step with the world,
 * physics and transform tree. Attaching a component merges its phase bits into hooks_, which later
 * decides whether contact callbacks run here at all. A new active flag, or a new parent for a live
 * object, is passed on to the world.
 */
#include "platform/GameObject.h"

#include "platform/physics/Physics.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

GameObject::GameObject(World& world, std::string name)
    : world_(world)
    , name_(std::move(name))
    , transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    world_.refreshActivation(*this);
}

Scene* GameObject::scene() const {
    // The temporary shared pointer ends here, so the result does not keep the scene alive; null
    // when there is none or it is gone.
    return scene_.lock().get();
}

void GameObject::setScene(Scene* scene) {
    scene_ = scene ? scene->weak_from_this() : std::weak_ptr<Scene>();
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        // Prepends each ancestor while climbing: "TimeText" under "Canvas" becomes
        // "Canvas/TimeText".
        result = t->gameObject().name() + "/" + result;
    }
    return result;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& component : components_) {
        if (!component->destroyed() && component->typeName() == typeName) {
            return component.get();
        }
    }
    return nullptr;
}

Component& GameObject::attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    const Component& added = *component;
    // typeid on a reference to a polymorphic object yields its dynamic type, so the registry is
    // asked for the concrete class, not Component.
    component->type_ = world_.registry().find(typeid(added));
    components_.push_back(component);
    const bool heard = hearsContacts();
    hooks_ |= component->phases_;
    // Physics is told only when the first contact listener arrives; hooks_ bits are not cleared
    // here, so later ones stay silent.
    if (!heard && hearsContacts()) {
        world_.physics().listenerJoined();
    }
    world_.componentAttached(*component);
    return *component;
}

template <class F>
void GameObject::notifyRunning(const char* what, F&& callback) {
    // A callback may deactivate this object or disable its neighbours; check before each.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Indexing, not iterators, because a callback may add a component and reallocate the
        // vector; one added that way is reached in the same pass.
        if (!activeInHierarchy()) {
            return;
        }
        Component& c = *components_[i];
        if (c.live_ && !c.destroyed()) {
            world_.guard(c, what, [&] { callback(c); });
        }
    }
}

bool GameObject::hearsContacts() const {
    return (hooks_ & FramePhases::contacts) != 0;
}

void GameObject::sendTrigger(TriggerPhase phase, Collider& other) {
    if (!hearsContacts()) {
        return;
    }
    notifyRunning("trigger", [&](Component& c) {
        switch (phase) {
        case TriggerPhase::Enter:
            return c.onTriggerEnter(other);
        case TriggerPhase::Stay:
            return c.onTriggerStay(other);
        case TriggerPhase::Exit:
            return c.onTriggerExit(other);
        }
    });
}

void GameObject::sendCollision(TriggerPhase phase, const Collision& collision) {
    if (!hearsContacts()) {
        return;
    }
    notifyRunning("collision", [&](Component& c) {
        switch (phase) {
        case TriggerPhase::Enter:
            return c.onCollisionEnter(collision);
        case TriggerPhase::Stay:
            return c.onCollisionStay(collision);
        case TriggerPhase::Exit:
            return c.onCollisionExit(collision);
        }
    });
}

void GameObject::parentChanged() {
    if (const Transform* parent = transform_.parent()) {
        if (Scene* own = scene()) {
            // Must precede adopt, which overwrites scene_ and with it the way to the old root
            // list.
            std::erase(own->roots_, this);
        }
        Scene* scene = parent->gameObject().scene();
        std::function<void(GameObject&)> adopt = [&](GameObject& object) {
            object.setScene(scene);
            for (Transform* child : object.transform_.children()) {
                adopt(child->gameObject());
            }
        };
        // The whole subtree takes the new parent's scene, since each object stores its own scene_.
        adopt(*this);
    } else if (Scene* own = scene();
               own && std::find(own->roots_.begin(), own->roots_.end(), this) == own->roots_.end()) {
        // Without a parent the object becomes a root of the scene it already had; the search above
        // prevents a second entry.
        own->roots_.push_back(this);
    }
    if (!live_) {
        return;
    }
    // Moved under an object being destroyed: it goes with it.
    if (const Transform* parent = transform_.parent(); parent && parent->gameObject().destroying_) {
        world_.destroy(*this);
        return;
    }
    world_.refreshActivation(*this);
}

} // namespace sw
