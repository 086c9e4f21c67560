/*
 * Carries game objects and their components from creation through waking and frame callbacks to
 * destruction. New content is built staged, outside the world's lists, then commitStaged enters it
 * in objects_ and the phase lists and wakes what is active. frame() runs the callbacks from those
 * lists; a destroy request only marks and queues, and carryOutDestroys does the teardown later.
 * Callbacks may create, disable or destroy things in the middle of a loop, so the loops work on
 * copies or fixed counts and test the state flags again. The phase lists hold raw pointers, so
 * they are purged before objects_ lets go of the dead.
 */
#include "platform/World.h"

#include "platform/physics/Physics.h"
#include "platform/SceneLoader.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace sw {

// Members are built in the order the class declares them, so log_ exists before tweens_ takes it.
// The scheduler, scene manager and physics receive a world that is still under construction; the
// services are attached last, when its members are complete.
World::World(const TypeRegistry& registry, SettingsStore& settings, Services& services)
    : registry_(registry)
    , settings_(settings)
    , services_(services)
    , scheduler_(*this)
    , tweens_(log_)
    , scenes_(*this)
    , physics_(std::make_unique<Physics>(*this)) {
    services_.attach(*this);
}

World::~World() {
    // Tear the scenes down while the engine's parts still exist; objects may talk to them on the way out.
    for (const auto& object : objects_) {
        // Marking live roots is enough, because markDestroying walks down to the children. It runs
        // no callbacks, so objects_ cannot change under this loop.
        if (object->live_ && !object->transform().parent()) {
            markDestroying(*object);
        }
    }
    carryOutDestroys();
    // Comes after the teardown, so onDisable and onDestroy still run with the services attached.
    services_.detach(*this);
}

// --- objects -----------------------------------------------------------------------------------------------

std::shared_ptr<GameObject> World::stageObject(std::string name) {
    // Not make_shared: a destroyed object's memory must go at the end of its frame, whatever Refs remain.
    return std::shared_ptr<GameObject>(std::make_unique<GameObject>(*this, std::move(name)));
}

// Appends to the object's components_ in call order, which copyHierarchy counts on when it pairs
// originals with copies.
std::shared_ptr<Component> World::stageComponent(GameObject& object, const TypeInfo& type) {
    std::shared_ptr<Component> component = type.create();
    object.attach(component);
    return component;
}

// A parent that is itself still staged may have no scene yet; the active scene then stands in.
// That fallback is dereferenced, so an active scene must exist whenever it is reached.
Scene& World::sceneFor(const Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : nullptr;
    return scene ? *scene : *scenes_.activeScene();
}

// The reference stays good after the local handle is gone because commitStaged puts the object
// into objects_, which owns it until a destroy is carried out.
GameObject& World::createObject(std::string name, Transform* parent) {
    auto object = stageObject(std::move(name));
    Scene& scene = sceneFor(parent);
    if (parent) {
        object->setScene(&scene);
        object->transform().setParent(parent, false);
    }
    commitStaged({object}, scene);
    return *object;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
    return instantiate(original, original.transform().localPosition(), original.transform().localRotation(),
                       parent);
}

// The copy is named, parented and placed while still staged, so its components' awake already sees
// the final position. Parenting comes before placing, so the position and rotation given here have
// the last word. A copy of "Lamp" is called "Lamp(Clone)"; the objects below it keep their names.
GameObject& World::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    auto copies = copyHierarchy(original);
    GameObject& root = *copies.front();
    root.setName(original.name() + "(Clone)");
    Scene& scene = sceneFor(parent);
    root.setScene(&scene);
    if (parent) {
        root.transform().setParent(parent, false);
    }
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    commitStaged(copies, scene);
    return root;
}

namespace {
// Redirects references during a copy: a pointer to an object inside the copied hierarchy becomes
// its counterpart, and one to an object outside stays as it is. Null is not a key, so it comes
// back as null. The map is held by reference and must outlive this object.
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

// Works in two passes. The first creates the objects and components, the second copies the fields,
// because a field may refer to an object that is copied later than its owner. The result is still
// staged: nothing is in the world's lists until the caller commits it.
std::vector<std::shared_ptr<GameObject>> World::copyHierarchy(const GameObject& original) {
    std::unordered_map<const GameObject*, GameObject*> map;
    std::vector<std::shared_ptr<GameObject>> copies;
    // A std::function rather than a plain lambda, so that the body can call itself through the
    // captured variable.
    std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& from,
                                                                         Transform* parent) {
        auto object = stageObject(from.name());
        // The private state is copied by hand here. template_ is not among it, so copying a
        // template does not carry that flag over to the copy.
        object->tag_ = from.tag_;
        object->layer_ = from.layer_;
        object->activeSelf_ = from.activeSelf_;
        object->deferred_ = from.deferred_; // the copy builds its own content when it is needed
        if (parent) {
            object->transform().setParent(parent, false);
        }
        object->transform().setLocalPosition(from.transform().localPosition());
        object->transform().setLocalRotation(from.transform().localRotation());
        object->transform().setLocalScale(from.transform().localScale());
        map[&from] = object.get();
        // Pushed before the children are visited, so a parent precedes what is below it.
        // instantiate takes the front as the root, and commitStaged needs this order to work out
        // activity.
        copies.push_back(object);
        for (const auto& component : from.components_) {
            const TypeInfo* type = component->type();
            // An unregistered component cannot be created by type, so it is logged and left out,
            // and the rest of the object is still copied.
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
    // The map has no useful order, and none is needed, since both ends of each reference exist by
    // now.
    for (const auto& [from, to] : map) {
        std::size_t next = 0;
        for (const auto& component : from->components_) {
            if (!component->type()) {
                continue;
            }
            // next counts copied components only, and the pass must skip the same ones as the
            // first did. With originals A, B, C and B unregistered, the copy holds A and C: A
            // pairs with index 0 and C with index 1.
            Component& target = *to->components_[next++];
            for (const FieldInfo& field : component->type()->fields) {
                field.copy(*component, target, remap);
            }
        }
    }
    return copies;
}

// Enters staged objects into the world in separate passes: list them, mark the doomed, settle who
// is active, then wake. The list must hold parents before their children. `scene` receives the
// objects without a parent; the others take the scene of their root.
void World::commitStaged(const std::vector<std::shared_ptr<GameObject>>& objects, Scene& scene) {
    for (const auto& object : objects) {
        if (!object->transform().parent()) {
            object->setScene(&scene);
            scene.roots_.push_back(object.get());
        } else {
            object->setScene(object->transform().root().gameObject().scene());
        }
        object->live_ = true;
        objects_.push_back(object);
        for (const auto& component : object->components_) {
            enlist(*component);
        }
    }
    // Made in a scene that is unloading, or under an object being destroyed: it goes with them, unwoken.
    for (const auto& object : objects) {
        const Transform* parent = object->transform().parent();
        if (scene.unloading_ || (parent && parent->gameObject().destroying_)) {
            markDestroying(*object);
        }
    }
    // Every object reads active before the first one wakes, so lookups from awake see all of them.
    for (const auto& object : objects) {
        // belongsActive reads the parent's stored flag, which is why parents have to come first: a
        // child looked at too early would see its parent as inactive.
        object->activeInHierarchy_ = belongsActive(*object);
    }
    for (const auto& object : objects) {
        // Asked again for each object, because the awake of an earlier one may have deactivated
        // this one.
        if (object->activeInHierarchy()) {
            wake(*object);
        }
    }
}

// Components below `oldComponents` are already enlisted. If the object held 1 and the build added
// 3, indices 1 to 3 are entered here. They go in before the objects below, so they get lower
// serials and come first in runStarts. Waking the object itself is left to refreshActivation.
void World::commitDeferred(GameObject& object, const std::vector<std::shared_ptr<GameObject>>& below,
                           std::size_t oldComponents) {
    for (std::size_t i = oldComponents; i < object.components_.size(); ++i) {
        enlist(*object.components_[i]);
    }
    commitStaged(below, *object.scene());
}

void World::buildDeferred(GameObject& object) {
    if (!object.deferred_ || !object.live_ || object.destroying_ || !object.scene()) {
        return;
    }
    // Counted before the loader adds anything, so whatever lies from this index on is new.
    const std::size_t components = object.components_.size();
    try {
        const auto below = SceneLoader(*this).buildDeferred(object);
        commitDeferred(object, below, components);
    } catch (const SceneError& e) {
        log_.error("object \"" + object.path() + "\" not built: " + e.what());
    }
}

// Without a positive delay the object is marked now but stays allocated until carryOutDestroys, so
// references to it hold for the rest of the current callback. A repeated request, or one for an
// object that is still staged or already torn down, does nothing.
void World::destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        scheduler_.destroyLater(object, delay);
        return;
    }
    if (object.destroying_ || !object.live_) {
        return;
    }
    markDestroying(object);
}

void World::destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        scheduler_.destroyLater(component, delay);
        return;
    }
    if (component.destroyed_) {
        return;
    }
    // Set at once, so the update and start loops pass over the component from here on. Its
    // onDisable and onDestroy wait for carryOutDestroys.
    component.destroyed_ = true;
    pendingComponentDestroys_.push_back(Ref<Component>(component));
}

void World::dontDestroyOnLoad(GameObject& object) {
    // A scene lists roots only, so a call on a child moves its whole tree.
    GameObject& root = object.transform().root().gameObject();
    scenes_.moveRoot(root, &scenes_.keptScene());
}

namespace {
// Whether the object's path from its root is `path`, compared name by name from the end, building no string.
bool hasPath(const GameObject& object, std::string_view path) {
    // For the path "Menu/Play", an object named "Play" takes its name off the end and leaves
    // "Menu/". The slash goes next, then the parent must match "Menu".
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (!path.ends_with(name)) {
            return false;
        }
        path.remove_suffix(name.size());
        // At the root nothing may be left over: "Canvas/Menu/Play" does not match when Menu is
        // itself a root.
        if (!t->parent()) {
            return path.empty();
        }
        // Demands a whole name: "Menu/XPlay" ends with "Play", but what remains is "Menu/X", which
        // has no slash at its end.
        if (!path.ends_with('/')) {
            return false;
        }
        path.remove_suffix(1);
    }
    return false;
}
} // namespace

// A slash anywhere in the argument makes it a path from the root; otherwise it is compared with
// names at any depth. Among several matches the first in objects_ wins, an order that
// carryOutDestroys preserves.
GameObject* World::find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        if (isPath ? hasPath(*object, nameOrPath) : object->name() == nameOrPath) {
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
    // A component on a staged object is left alone here; commitStaged enlists and wakes it
    // together with the rest.
    if (!object.live_) {
        return;
    }
    enlist(component);
    // markDestroying has already passed over this object's components, so a late arrival must pick
    // up the mark here or it would still get updates.
    component.dying_ = object.destroying_;
    if (!object.activeInHierarchy()) {
        return;
    }
    component.awoken_ = true;
    guard(component, "awake", [&] { component.awake(); });
    // Tested after awake, which may have disabled or destroyed the component or deactivated its
    // object.
    if (component.enabled_ && !component.destroyed_ && object.activeInHierarchy()) {
        deliverEnable(component);
    }
}

// The serial grows with each component entered and gives runStarts its creation order. phases_ is
// a set of bits: a component with the update and lateUpdate bits goes into those two lists and is
// never visited by the fixedUpdate loop.
void World::enlist(Component& component) {
    component.serial_ = nextSerial_++;
    behaviours_.push_back(&component);
    const std::pair<unsigned, std::vector<Component*>*> phases[] = {
        {FramePhases::fixedUpdate, &fixedUpdates_},
        {FramePhases::update, &updates_},
        {FramePhases::lateUpdate, &lateUpdates_}};
    for (const auto& [phase, list] : phases) {
        if (component.phases_ & phase) {
            list->push_back(&component);
        }
    }
}

// Looks one level up only, trusting the parent's stored activeInHierarchy_, so callers must settle
// parents before children. A root counts as having an active parent.
bool World::belongsActive(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    return object.live_ && !object.template_ && !object.destroying_ && object.activeSelf_ && parentActive;
}

void World::refreshActivation(GameObject& object) {
    // An object being destroyed is silent as it stands until it goes.
    if (object.destroying_) {
        return;
    }
    // During the build this object's activeInHierarchy_ is still false, so commitStaged leaves the
    // new children asleep. The wake and the walk over the children below then bring them up,
    // parent first.
    if (object.deferred_ && belongsActive(object)) {
        buildDeferred(object); // its content wakes with it
    }
    const bool active = belongsActive(object);
    // No change here means none below either, as children depend on this object through that flag
    // alone.
    if (active == object.activeInHierarchy_) {
        return;
    }
    // Stored before the callbacks run, so lookups and children they touch see the new state.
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
    // A copy, because callbacks may move children in or out while the walk goes on.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        refreshActivation(child->gameObject());
    }
}

// Runs awake once per component, even for a disabled one, and onEnable only for the enabled. The
// copied list holds the components and keeps the loop steady if an awake adds more; those are
// woken by componentAttached.
void World::wake(GameObject& object) {
    const std::vector<std::shared_ptr<Component>> components = object.components_;
    for (const auto& component : components) {
        // An object destroyed by one of its own components' wake (a second music holder) wakes no further.
        if (!object.activeInHierarchy_ || object.destroying()) {
            return;
        }
        if (component->destroyed_) {
            continue;
        }
        if (!component->awoken_) {
            component->awoken_ = true;
            guard(*component, "awake", [&] { component->awake(); });
        }
        // live_ is checked because awake can switch its own component off and on again. The object
        // is already active then, so setComponentEnabled has delivered onEnable and a second one
        // must not follow.
        if (component->enabled_ && !component->live_ && !component->destroyed_ && object.activeInHierarchy_) {
            deliverEnable(*component);
        }
    }
}

// Goes by live_, not enabled_, so onDisable reaches just those that had their onEnable. enabled_
// is left untouched, and the next wake uses it to bring the same components back.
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
    // Remembered even while the object is inactive; wake reads it later. The live_ tests below
    // keep onEnable and onDisable in pairs.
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

// live_ is set before the callback, so a component that disables itself inside onEnable gets its
// onDisable. One disabled and enabled again before its start is listed twice in unstarted_; the
// started_ flag still limits it to one start.
void World::deliverEnable(Component& component) {
    component.live_ = true;
    if (!component.started_) {
        unstarted_.push_back(&component);
    }
    guard(component, "onEnable", [&] { component.onEnable(); });
}

void World::deliverDisable(Component& component) {
    component.live_ = false;
    guard(component, "onDisable", [&] { component.onDisable(); });
}

void World::markDestroying(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    // Each one is queued: a child taken from under its parent before the end of the frame still goes.
    object.destroying_ = true;
    // Copied down to the components so that forEachRunning can skip them without looking up their
    // object on each visit.
    for (const auto& component : object.components_) {
        component->dying_ = true;
    }
    pendingObjectDestroys_.push_back(Ref<GameObject>(object));
    for (Transform* child : object.transform().children()) {
        markDestroying(child->gameObject());
    }
}

// Tears down the children first, then this object: onDisable for its live components, then
// onDestroy for those that were awoken. `goingParent` is the parent being torn down by the calling
// level, or null at the top.
void World::tearDown(GameObject& object, const Transform* goingParent) {
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        // Checked again because the callbacks of an earlier sibling may have moved this child
        // elsewhere.
        if (child->gameObject().live_ && child->parent() == &object.transform()) {
            tearDown(child->gameObject(), &object.transform());
        }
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
    object.activeInHierarchy_ = false;
    object.live_ = false;
    // What is still below was destroyed with it and goes on its own entry; children of a parent that goes
    // as well leave it all at once rather than one by one.
    object.transform().releaseChildren();
    // Only the top of a departing tree has a list to leave. If A stays and B goes with its child
    // C, then C is called with B as goingParent and records nothing, while B records A.
    Transform* parent = object.transform().parent();
    if (parent && parent != goingParent) {
        // A parent that stays loses its departed children in one pass at the end.
        object.transform().leaveParent();
        parentsLosingChildren_.push_back(parent);
    } else if (Scene* scene = object.scene(); !parent && scene) {
        scenesLosingRoots_.push_back(scene);
    }
}

namespace {
// Sorted first because std::unique drops neighbouring duplicates only. A parent that lost fifty
// children is listed fifty times and is compacted once.
template <class T>
std::vector<T*> uniqueOf(std::vector<T*> list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}
} // namespace

// Must run before objects_ releases the dead: the recorded parents are raw pointers and may have
// gone themselves, and the scene pass reads live_ through each root.
void World::dropDeparted() {
    for (Transform* parent : uniqueOf(std::exchange(parentsLosingChildren_, {}))) {
        parent->dropDeparted();
    }
    for (Scene* scene : uniqueOf(std::exchange(scenesLosingRoots_, {}))) {
        std::erase_if(scene->roots_, [](const GameObject* root) { return !root->live_; });
    }
}

void World::carryOutDestroys() {
    if (pendingObjectDestroys_.empty() && pendingComponentDestroys_.empty()) {
        return; // most frames: no pass over the lists at all
    }
    // Keeps components taken off their objects alive until the end of this function, since the
    // purge of the phase lists still reads destroyed_ through raw pointers to them.
    std::vector<std::shared_ptr<Component>> removed;
    // onDestroy may destroy more; keep going until nothing is pending.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The batch is moved out first, so destroys requested by the callbacks land in a fresh
        // list and are handled in the next round.
        auto objects = std::exchange(pendingObjectDestroys_, {});
        for (const auto& ref : objects) {
            // A child marked along with its parent has its own entry, but is usually gone by now
            // with the parent's teardown; live_ then skips it.
            if (GameObject* object = ref.get(); object && object->live_) {
                tearDown(*object, nullptr);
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
            auto& list = component->gameObject().components_;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (it != list.end()) {
                removed.push_back(*it);
                list.erase(it);
            }
        }
    }
    // Everything below is one pass over each list: erasing one by one is quadratic when a whole scene goes.
    dropDeparted();
    scheduler_.stopDestroyed();
    for (auto* list : {&behaviours_, &fixedUpdates_, &updates_, &lateUpdates_, &unstarted_}) {
        std::erase_if(*list, [](const Component* c) { return c->destroyed_; });
    }
    // Survivors keep their order, on which lookups depend: A, dead B, C becomes A, C, B, and the
    // tail from B is erased. The dead stay whole until that erase, so none is released while the
    // list is being rearranged.
    const auto dead =
        std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return o->live_; });
    // Released here, with their components: a use after destroy is a use after free the sanitizers see.
    objects_.erase(dead, objects_.end());
}

// --- the frame ---------------------------------------------------------------------------------------------

template <class F>
void World::forEachEnabled(F&& callback) {
    // The count is fixed and access is by index, because a callback may add components, which can
    // reallocate the list.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = behaviours_[i];
        if (component->live_ && !component->destroyed_ && component->gameObject().activeInHierarchy()) {
            callback(*component);
        }
    }
}

template <class F>
void World::forEachRunning(const std::vector<Component*>& phase, F&& callback) {
    // Components enlisted during the phase wait for the next frame; destroyed ones leave the list at its end.
    const std::size_t count = phase.size();
    // started_ is required below, so a component first enabled after this frame's runStarts gets
    // no update until a later frame has started it.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = phase[i];
        // Enabled (live) implies an active object; only its being destroyed needs a look of its own.
        if (component->live_ && component->started_ && !component->destroyed_ && !component->dying_) {
            callback(*component);
        }
    }
}

void World::runStarts() {
    // In creation order; those enabled by a start start in the same pass.
    std::sort(unstarted_.begin(), unstarted_.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    // The size is read anew on each turn, as a start may enable further components and append
    // them. These were not part of the sort and run in the order they were enabled.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        if (component->live_ && !component->started_ && !component->destroyed_ &&
            component->gameObject().activeInHierarchy()) {
            // Set before the call, so neither a throw nor a second entry in the list leads to
            // another start.
            component->started_ = true;
            guard(*component, "start", [&] { component->start(); });
        }
    }
    // What was not started (disabled again meanwhile) comes back with its next enable.
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || !c->live_; });
}

// Each step runs the fixedUpdate callbacks and then advances physics by Time::fixedStep, so forces
// or moves set there count in the same step. With steps at 0 neither happens this frame.
void World::runPhysicsSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
        forEachRunning(fixedUpdates_,
                       [&](Component& c) { guard(c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
        physics_->step(Time::fixedStep);
    }
}

// The order matters: scene requests come first so that new objects can start in this frame, and
// starts precede the phases, which skip unstarted components. lateUpdate follows the scheduler and
// tweens and sees their results.
void World::frame() {
    scenes_.processRequests();
    input_.beginFrame();
    const int steps = time_.beginFrame();
    runStarts();
    runPhysicsSteps(steps);
    forEachRunning(updates_, [&](Component& c) { guard(c, "update", [&] { c.update(); }); });
    scheduler_.update();
    tweens_.update(time_.deltaTime());
    forEachRunning(lateUpdates_, [&](Component& c) { guard(c, "lateUpdate", [&] { c.lateUpdate(); }); });

    scheduler_.endOfFrame();
    carryOutDestroys();
    // Moved out before delivery: a notification posted by a handler waits for the next frame
    // instead of growing the list being walked.
    auto notifications = std::exchange(notifications_, {});
    for (auto& notify : notifications) {
        try {
            notify();
        } catch (const std::exception& e) {
            log_.error(std::string("service notification: ") + e.what());
        }
        // What a handler destroyed is gone before the next one runs, so a handler holding a Ref to it finds
        // it empty instead of calling into a destroyed component.
        carryOutDestroys();
    }
    settings_.tryCommit(); // a failed save stays pending for the next frame
}

void World::setPaused(bool paused) {
    // Started or not: a component enabled this frame hears it too.
    forEachEnabled(
        [&](Component& c) { guard(c, "onApplicationPause", [&] { c.onApplicationPause(paused); }); });
    // Comes after the callbacks, so settings changed by a pause handler are part of this commit.
    settings_.tryCommit();
}

bool World::quit() {
    return settings_.commitBeforeExit();
}

bool World::call(Component& target, const OperationInfo& operation, const OpArg& arg) {
    OpArg passed = arg;
    // An int widens to a float, but not the other way: 3 reaches a Float operation as 3.0f, while
    // 2.5f is refused by an Int one.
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
    // The result is true even if the operation throws a standard exception: guard logs it, and the
    // call itself did take place.
    guard(target, operation.name.c_str(), [&] { operation.call(target, passed); });
    return true;
}

// Tells two failures apart in the log: no operation of that name, and a name whose forms do not
// take this argument. The form found goes through the other overload, which checks the argument
// kind again.
bool World::call(Component& target, std::string_view operation, const OpArg& arg) {
    const TypeInfo* type = target.type();
    if (!type || !type->operation(operation)) {
        log_.error(target.typeName() + " has no operation \"" + std::string(operation) + "\"");
        return false;
    }
    const OperationInfo* form = type->formFor(operation, arg);
    if (!form) {
        log_.error(target.typeName() + "." + std::string(operation) + " takes " + type->argsOf(operation) +
                   ", given " + argKindName(kindOf(arg)));
        return false;
    }
    return call(target, *form, arg);
}

} // namespace sw
