#pragma once

#include "platform/Ref.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Collider;
class Component;
class Scene;
struct DeferredPart;
class World;
struct Collision;

enum class TriggerPhase { Enter, Stay, Exit };

// A thing in a scene: name, tag, layer, active flag, a transform in the hierarchy and its components.
// The World owns every object; everything else holds a Ref.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroying_; }
    // Whether any of its components has a trigger or collision callback: the others need not be told.
    bool hearsContacts() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene* scene() const;
    // "Root/Child/Grandchild" from the scene root.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // By registered type name.
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    bool isTemplate() const { return template_; }
    // Its content still waits in its object file: built when it first activates or a lookup looks into it
    // (World::buildDeferred).
    bool deferred() const { return deferred_ != nullptr; }
    bool destroying() const { return destroying_; }

    // Delivered by physics to every enabled component of this object.
    void sendTrigger(TriggerPhase phase, Collider& other);
    void sendCollision(TriggerPhase phase, const Collision& collision);

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    friend class SceneLoader;

    void parentChanged();
    void setScene(Scene* scene);
    template <class F>
    void notifyRunning(const char* what, F&& callback);
    Component& attach(std::shared_ptr<Component> component);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;     // registered with the world (false while staged or a template)
    bool template_ = false; // never wakes; copied by instantiate
    bool destroying_ = false;
    std::weak_ptr<Scene> scene_; // the scene of a root object; children take their root's
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::shared_ptr<const DeferredPart> deferred_;
    unsigned hooks_ = 0; // FramePhases bits of every component it has had
};

} // namespace sw

#include "platform/Component.h"

namespace sw {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    // A separate allocation, so a destroyed component's memory goes with it even while Refs point at it.
    std::shared_ptr<T> component(std::make_unique<T>(std::forward<Args>(args)...));
    component->phases_ = FramePhases::of<T>();
    T& added = *component;
    attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed()) {
            found.push_back(match);
        }
    }
    return found;
}

} // namespace sw
