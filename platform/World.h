#pragma once

#include "platform/audio/AudioCues.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/OpArg.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class TypeRegistry;

class Physics;
class Services;
class SettingsStore;

// State of the user interface that is not a widget's own: the selected widget object.
struct UiState {
    Ref<GameObject> selected;
};

// Global audio state: the listener's volume (the master volume), the music's and the effects' own volumes
// under it, and the cues a window hears.
struct AudioState {
    float listenerVolume = 1.0f;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    AudioCues cues;
};

// The running game: owns every object, runs the frame, and holds the engine's services.
class World {
public:
    World(const TypeRegistry& registry, SettingsStore& settings, Services& services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects. New objects go into the active scene (or under `parent`) and wake at once when active.
    GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    // Takes effect at the end of the frame (or after `delay` seconds of scaled time); callbacks stop at once.
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component, float delay = 0.0f);
    void dontDestroyOnLoad(GameObject& object);

    // Active objects only, like the usual engine lookups. `find` takes a name or a path "Root/Child". Each
    // looks through every object: fine in awake, start or on a button press, not every frame (keep a Ref).
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    // Builds the content of a deferred object (an inactive mission of the level root) now, as if the scene
    // had held it from the start; a lookup that walks inactive objects calls this before it looks under one.
    // A file that does not build is a logged error, and the object stays empty. Nothing for other objects.
    void buildDeferred(GameObject& object);

    // One frame, in the engine's fixed order.
    void frame();
    // The application pause notification: every enabled component of an active object hears it, started or
    // not, and the settings are committed.
    void setPaused(bool paused);
    // Commits the settings; the front end exits afterwards, with a failure when this returns false (the
    // settings could not be saved, and the player has been told).
    [[nodiscard]] bool quit();

    // Calls a registered operation with error logging; false when it could not be called.
    bool call(Component& target, const OperationInfo& operation, const OpArg& arg);
    // By name: the form of the operation that takes `arg` (no argument: the form taking none).
    bool call(Component& target, std::string_view operation, const OpArg& arg = {});
    // Runs an engine callback of `component`; a throw is logged against it, never escapes the frame.
    template <class F>
    void guard(Component& component, const char* what, F&& callback);

    // Notifications of outside services, delivered at the end of the frame on the main thread.
    void post(std::function<void()> notification) { notifications_.push_back(std::move(notification)); }

    const TypeRegistry& registry() const { return registry_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    SettingsStore& settings() { return settings_; }
    Services& services() { return services_; }
    Physics& physics() { return *physics_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Random& random() { return random_; }
    UiState& ui() { return ui_; }
    AudioState& audio() { return audio_; }
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }

    // Scene loading builds objects detached ("staged") and hands them over in one piece.
    std::shared_ptr<GameObject> stageObject(std::string name);
    std::shared_ptr<Component> stageComponent(GameObject& object, const TypeInfo& type);
    void commitStaged(const std::vector<std::shared_ptr<GameObject>>& roots, Scene& scene);
    // Copies an object's hierarchy and components, root first; references inside it point into the copy.
    std::vector<std::shared_ptr<GameObject>> copyHierarchy(const GameObject& original);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    // Where a new object goes: its parent's scene, or the active one.
    Scene& sceneFor(const Transform* parent);
    void componentAttached(Component& component);
    static bool belongsActive(const GameObject& object);
    void refreshActivation(GameObject& object);
    // A deferred object's content, built into it while it was inactive: its components from `oldComponents`
    // on, and the objects made under it.
    void commitDeferred(GameObject& object, const std::vector<std::shared_ptr<GameObject>>& below,
                        std::size_t oldComponents);
    void wake(GameObject& object);
    void sleep(GameObject& object);
    void setComponentEnabled(Component& component, bool enabled);
    void deliverEnable(Component& component);
    void deliverDisable(Component& component);
    void registerLive(GameObject& object);
    void markDestroying(GameObject& object);
    void carryOutDestroys();
    void tearDown(GameObject& object, const Transform* goingParent);
    void dropDeparted();
    void runStarts();
    void runPhysicsSteps(int steps);
    template <class F>
    void forEachEnabled(F&& callback);
    template <class F>
    void forEachRunning(const std::vector<Component*>& phase, F&& callback);
    void enlist(Component& component);

    const TypeRegistry& registry_;
    SettingsStore& settings_;
    Services& services_;
    Time time_;
    Input input_;
    Log log_;
    Random random_;
    UiState ui_;
    AudioState audio_;
    int qualityLevel_ = 2;
    Scheduler scheduler_;
    Tweens tweens_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_; // live components in the order they were added
    // Per phase, the live components whose type overrides it, in the same order: a frame visits no others.
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> unstarted_; // enabled, not started yet
    std::uint64_t nextSerial_ = 0;
    std::vector<Ref<GameObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    // Lists that lost entries to this frame's destroys, cut in one pass at the end: one by one is quadratic.
    std::vector<Transform*> parentsLosingChildren_;
    std::vector<Scene*> scenesLosingRoots_;
    std::vector<std::function<void()>> notifications_;
    SceneManager scenes_;
    std::unique_ptr<Physics> physics_;
};

template <class F>
void World::guard(Component& component, const char* what, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        log_.error(component.typeName() + "." + what + ": " + e.what());
    }
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!object->destroying() && (includeInactive || object->activeInHierarchy())) {
            if (T* found = object->getComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object->destroying() && (includeInactive || object->activeInHierarchy())) {
            for (T* component : object->getComponents<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

} // namespace sw
