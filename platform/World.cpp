#include "platform/World.h"

#include "platform/physics/Physics.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <unordered_map>

namespace sw {

World::World(const TypeRegistry& registry, SettingsStore& settings, Services& services)
    : registry_(registry)
    , settings_(settings)
    , services_(services)
    , scheduler_(*this)
    , scenes_(*this)
    , physics_(std::make_unique<Physics>(*this)) {
    services_.attach(*this);
}

World::~World() {
    // Tear the scenes down while the engine's parts still exist; objects may talk to them on the way out.
    for (const auto& object : objects_) {
        if (object->live_ && !object->transform().parent()) {
            markDestroying(*object);
        }
    }
    carryOutDestroys();
    services_.detach(*this);
}

// --- objects -----------------------------------------------------------------------------------------------

std::shared_ptr<GameObject> World::stageObject(std::string name) {
    return std::make_shared<GameObject>(*this, std::move(name));
}

std::shared_ptr<Component> World::stageComponent(GameObject& object, const TypeInfo& type) {
    std::shared_ptr<Component> component = type.create();
    object.attach(component);
    return component;
}

GameObject& World::createObject(std::string name, Transform* parent) {
    auto object = stageObject(std::move(name));
    if (parent) {
        object->scene_ = parent->gameObject().scene_;
        object->transform().setParent(parent, false);
    }
    commitStaged({object}, parent ? *parent->gameObject().scene_ : *scenes_.activeScene());
    return *object;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
    return instantiate(original, original.transform().localPosition(), original.transform().localRotation(),
                       parent);
}

GameObject& World::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    auto copies = copyHierarchy(original);
    GameObject& root = *copies.front();
    root.setName(original.name() + "(Clone)");
    Scene* scene = parent ? parent->gameObject().scene_ : scenes_.activeScene();
    root.scene_ = scene;
    if (parent) {
        root.transform().setParent(parent, false);
    }
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    commitStaged(copies, *scene);
    return root;
}

namespace {
class MapRemap : public RefRemap {
public:
    explicit MapRemap(const std::unordered_map<const GameObject*, GameObject*>& map)
        : map_(map) {}
    GameObject* map(GameObject* original) const override {
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

private:
    const std::unordered_map<const GameObject*, GameObject*>& map_;
};
} // namespace

std::vector<std::shared_ptr<GameObject>> World::copyHierarchy(const GameObject& original) {
    std::unordered_map<const GameObject*, GameObject*> map;
    std::vector<std::shared_ptr<GameObject>> copies;
    std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& from,
                                                                         Transform* parent) {
        auto object = stageObject(from.name());
        object->tag_ = from.tag_;
        object->layer_ = from.layer_;
        object->activeSelf_ = from.activeSelf_;
        if (parent) {
            object->transform().setParent(parent, false);
        }
        object->transform().setLocalPosition(from.transform().localPosition());
        object->transform().setLocalRotation(from.transform().localRotation());
        object->transform().setLocalScale(from.transform().localScale());
        map[&from] = object.get();
        copies.push_back(object);
        for (const auto& component : from.components_) {
            const TypeInfo* type = component->type();
            if (!type) {
                log_.error("cannot copy unregistered component " + component->typeName() + " of " +
                           from.path());
                continue;
            }
            stageComponent(*object, *type)->enabled_ = component->enabled_;
        }
        for (const Transform* child : from.transform().children()) {
            copy(child->gameObject(), &object->transform());
        }
        return object.get();
    };
    copy(original, nullptr);
    const MapRemap remap(map);
    for (const auto& [from, to] : map) {
        std::size_t next = 0;
        for (const auto& component : from->components_) {
            if (!component->type()) {
                continue;
            }
            Component& target = *to->components_[next++];
            for (const FieldInfo& field : component->type()->fields) {
                field.copy(*component, target, remap);
            }
        }
    }
    return copies;
}

void World::commitStaged(const std::vector<std::shared_ptr<GameObject>>& objects, Scene& scene) {
    std::vector<GameObject*> tops; // objects whose parent was live before: where waking starts
    for (const auto& object : objects) {
        const Transform* parent = object->transform().parent();
        if (!parent) {
            object->scene_ = &scene;
            scene.roots_.push_back(object.get());
        } else {
            object->scene_ = object->transform().root().gameObject().scene_;
        }
        if (!parent || parent->gameObject().live_) {
            tops.push_back(object.get());
        }
        object->live_ = true;
        objects_.push_back(object);
        for (const auto& component : object->components_) {
            behaviours_.push_back(component.get());
        }
    }
    for (GameObject* top : tops) {
        refreshActivation(*top);
    }
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        scheduler_.destroyLater(object, delay);
        return;
    }
    if (object.destroying_ || !object.live_) {
        return;
    }
    markDestroying(object);
    pendingObjectDestroys_.push_back(Ref<GameObject>(object));
}

void World::destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        scheduler_.destroyLater(component, delay);
        return;
    }
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    pendingComponentDestroys_.push_back(Ref<Component>(component));
}

void World::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    scenes_.moveRoot(root, &scenes_.keptScene());
}

GameObject* World::find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        if (isPath ? object->path() == nameOrPath : object->name() == nameOrPath) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && object->compareTag(tag)) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && object->compareTag(tag)) {
            found.push_back(object.get());
        }
    }
    return found;
}

// --- lifecycle ---------------------------------------------------------------------------------------------

void World::componentAttached(Component& component) {
    GameObject& object = component.gameObject();
    if (!object.live_) {
        return;
    }
    behaviours_.push_back(&component);
    if (!object.activeInHierarchy()) {
        return;
    }
    component.awoken_ = true;
    guard(component, "awake", [&] { component.awake(); });
    if (component.enabled_ && !component.destroyed_ && object.activeInHierarchy()) {
        deliverEnable(component);
    }
}

void World::refreshActivation(GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    const bool active =
        object.live_ && !object.template_ && !object.destroying_ && object.activeSelf_ && parentActive;
    if (active == object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = active;
    if (active) {
        wake(object);
    } else {
        sleep(object);
    }
    // Children follow, unless a callback above already changed this object again.
    if (object.activeInHierarchy_ != active) {
        return;
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        refreshActivation(child->gameObject());
    }
}

void World::wake(GameObject& object) {
    const std::vector<std::shared_ptr<Component>> components = object.components_;
    for (const auto& component : components) {
        if (!object.activeInHierarchy_) {
            return;
        }
        if (component->destroyed_) {
            continue;
        }
        if (!component->awoken_) {
            component->awoken_ = true;
            guard(*component, "awake", [&] { component->awake(); });
        }
        if (component->enabled_ && !component->live_ && !component->destroyed_ && object.activeInHierarchy_) {
            deliverEnable(*component);
        }
    }
}

void World::sleep(GameObject& object) {
    scheduler_.stopRoutines(object);
    const std::vector<std::shared_ptr<Component>> components = object.components_;
    for (const auto& component : components) {
        if (component->live_) {
            deliverDisable(*component);
        }
    }
}

void World::setComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) {
        return;
    }
    component.enabled_ = enabled;
    if (!component.gameObject().activeInHierarchy() || component.destroyed_) {
        return;
    }
    if (enabled && !component.live_) {
        deliverEnable(component);
    } else if (!enabled && component.live_) {
        deliverDisable(component);
    }
}

void World::deliverEnable(Component& component) {
    component.live_ = true;
    guard(component, "onEnable", [&] { component.onEnable(); });
}

void World::deliverDisable(Component& component) {
    component.live_ = false;
    guard(component, "onDisable", [&] { component.onDisable(); });
}

void World::markDestroying(GameObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform().children()) {
        markDestroying(child->gameObject());
    }
}

void World::tearDown(GameObject& object) {
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        tearDown(child->gameObject());
    }
    for (const auto& component : object.components_) {
        if (component->live_) {
            deliverDisable(*component);
        }
    }
    for (const auto& component : object.components_) {
        if (component->awoken_) {
            guard(*component, "onDestroy", [&] { component->onDestroy(); });
        }
        component->destroyed_ = true;
    }
    scheduler_.stopRoutines(object);
    tweens_.stop(object);
    object.activeInHierarchy_ = false;
    object.live_ = false;
    object.transform().unlink();
    if (object.scene_) {
        std::erase(object.scene_->roots_, &object);
    }
}

void World::carryOutDestroys() {
    std::vector<std::shared_ptr<GameObject>> graveyard;
    std::vector<std::shared_ptr<Component>> removed;
    // onDestroy may destroy more; keep going until nothing is pending.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto objects = std::exchange(pendingObjectDestroys_, {});
        for (const auto& ref : objects) {
            if (GameObject* object = ref.get(); object && object->live_) {
                tearDown(*object);
            }
        }
        auto components = std::exchange(pendingComponentDestroys_, {});
        for (const auto& ref : components) {
            Component* component = ref.get();
            if (!component) {
                continue;
            }
            if (component->live_) {
                deliverDisable(*component);
            }
            if (component->awoken_) {
                guard(*component, "onDestroy", [&] { component->onDestroy(); });
            }
            scheduler_.stopRoutines(*component);
            auto& list = component->gameObject().components_;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (it != list.end()) {
                removed.push_back(*it);
                list.erase(it);
            }
        }
    }
    std::erase_if(behaviours_, [](const Component* c) { return c->destroyed_; });
    // In one pass: erasing one by one is quadratic when a whole scene goes.
    const auto dead =
        std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return o->live_; });
    graveyard.assign(std::make_move_iterator(dead), std::make_move_iterator(objects_.end()));
    objects_.erase(dead, objects_.end());
}

// --- the frame ---------------------------------------------------------------------------------------------

template <class F>
void World::forEachRunning(F&& callback) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = behaviours_[i];
        if (component->live_ && component->started_ && !component->destroyed_ &&
            component->gameObject().activeInHierarchy()) {
            callback(*component);
        }
    }
}

void World::runStarts() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* component = behaviours_[i];
        if (component->live_ && !component->started_ && !component->destroyed_ &&
            component->gameObject().activeInHierarchy()) {
            component->started_ = true;
            guard(*component, "start", [&] { component->start(); });
        }
    }
}

void World::runPhysicsSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
        forEachRunning([&](Component& c) { guard(c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
        physics_->step(Time::fixedStep);
    }
}

void World::frame() {
    scenes_.processRequests();
    input_.beginFrame();
    const int steps = time_.beginFrame();
    runStarts();
    runPhysicsSteps(steps);
    forEachRunning([&](Component& c) { guard(c, "update", [&] { c.update(); }); });
    scheduler_.update();
    tweens_.update(time_.deltaTime());
    forEachRunning([&](Component& c) { guard(c, "lateUpdate", [&] { c.lateUpdate(); }); });

    scheduler_.endOfFrame();
    carryOutDestroys();
    auto notifications = std::exchange(notifications_, {});
    for (auto& notify : notifications) {
        try {
            notify();
        } catch (const std::exception& e) {
            log_.error(std::string("service notification: ") + e.what());
        }
    }
    carryOutDestroys();
    settings_.tryCommit(); // a failed save stays pending for the next frame
}

void World::setPaused(bool paused) {
    forEachRunning(
        [&](Component& c) { guard(c, "onApplicationPause", [&] { c.onApplicationPause(paused); }); });
    settings_.tryCommit();
}

bool World::quit() {
    return settings_.commitBeforeExit();
}

bool World::call(Component& target, const OperationInfo& operation, const OpArg& arg) {
    OpArg passed = arg;
    if (operation.arg == ArgKind::Float && std::holds_alternative<int>(arg)) {
        passed = static_cast<float>(std::get<int>(arg));
    }
    const bool fits = (operation.arg == ArgKind::None && std::holds_alternative<std::monostate>(passed)) ||
                      (operation.arg == ArgKind::Int && std::holds_alternative<int>(passed)) ||
                      (operation.arg == ArgKind::Float && std::holds_alternative<float>(passed)) ||
                      (operation.arg == ArgKind::String && std::holds_alternative<std::string>(passed));
    if (!fits) {
        log_.error(target.typeName() + "." + operation.name + " takes " + argKindName(operation.arg));
        return false;
    }
    guard(target, operation.name.c_str(), [&] { operation.call(target, passed); });
    return true;
}

bool World::call(Component& target, std::string_view operation, const OpArg& arg) {
    const OperationInfo* info = target.type() ? target.type()->operation(operation) : nullptr;
    if (!info) {
        log_.error(target.typeName() + " has no operation \"" + std::string(operation) + "\"");
        return false;
    }
    return call(target, *info, arg);
}

} // namespace sw
