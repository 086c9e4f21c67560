#pragma once

#include "platform/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace sw {

class Collider;
class GameObject;
class Transform;
class World;
struct Collision;
struct TypeInfo;

// The base of every behaviour. The engine calls the lifecycle hooks at fixed moments of the frame; a
// component overrides only those it uses.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    // The registered type name, or the C++ name for a type that was never registered.
    std::string typeName() const;
    const TypeInfo* type() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Destroyed, or on an object being destroyed: the engine calls nothing more on it.
    bool silenced() const;

    template <class T>
    T* getComponent() const;

    // Calls the operation registered under `operation` after `seconds` of scaled time.
    void invoke(const std::string& operation, float seconds);
    bool isInvoking(std::string_view operation) const;

    // Runs a timed sequence owned by this component until its first wait.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Tweens a number and hands each step to the operation registered under `operation` (a float argument).
    void tweenValue(float from, float to, const std::string& operation, float seconds = 1.0f);

    // Lifecycle hooks, called by the engine.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onApplicationPause(bool) {}

private:
    friend class GameObject;
    friend class TypeRegistry;
    friend class World;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // enable delivered, disable not yet
    bool destroyed_ = false;
    bool dying_ = false;       // its object is being destroyed
    unsigned phases_ = ~0u;    // the per-frame phases its type overrides; every one until told
    std::uint64_t serial_ = 0; // creation order, for starts
};

// The per-frame phases a component type overrides, as bits; the frame visits a component only in those.
// `contacts`: it overrides a trigger or collision callback; objects with none are not told of contacts.
struct FramePhases {
    static constexpr unsigned fixedUpdate = 1;
    static constexpr unsigned update = 2;
    static constexpr unsigned lateUpdate = 4;
    static constexpr unsigned contacts = 8;

    template <class T>
    static constexpr unsigned of() {
        using Hook = void (Component::*)();
        using TriggerHook = void (Component::*)(Collider&);
        using CollisionHook = void (Component::*)(const Collision&);
        const bool hearsContacts = !std::is_same_v<decltype(&T::onTriggerEnter), TriggerHook> ||
                                   !std::is_same_v<decltype(&T::onTriggerStay), TriggerHook> ||
                                   !std::is_same_v<decltype(&T::onTriggerExit), TriggerHook> ||
                                   !std::is_same_v<decltype(&T::onCollisionEnter), CollisionHook> ||
                                   !std::is_same_v<decltype(&T::onCollisionStay), CollisionHook> ||
                                   !std::is_same_v<decltype(&T::onCollisionExit), CollisionHook>;
        return (std::is_same_v<decltype(&T::fixedUpdate), Hook> ? 0u : fixedUpdate) |
               (std::is_same_v<decltype(&T::update), Hook> ? 0u : update) |
               (std::is_same_v<decltype(&T::lateUpdate), Hook> ? 0u : lateUpdate) |
               (hearsContacts ? contacts : 0u);
    }
};

} // namespace sw

#include "platform/GameObject.h"

namespace sw {
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
} // namespace sw
