/*
 * Turns requests to load a scene into live scenes in the world. The load calls only look a scene
 * up and queue a request; processRequests later reads each file into staged objects and, once that
 * has succeeded, unloads the old scenes if asked and commits the new one. The loaded scenes are
 * owned by scenes_, and active_ points at one of them or is null. The build list gives each scene
 * its name, index and checked path.
 */
#include "platform/SceneManager.h"

#include "platform/ContentPath.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace sw {

// Templates are stored flat, children included, so the parent test keeps a child that shares the
// name from being returned. The first match wins.
GameObject* Scene::templateNamed(const std::string& name) const {
    for (const auto& object : templates_) {
        if (!object->transform().parent() && object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

// --- build list --------------------------------------------------------------------------------------------

BuildList BuildList::read(const std::filesystem::path& file) {
    const nlohmann::json document = SceneLoader::readDocument(file);
    // A document that is not an object, or has no "scenes", becomes JSON null here and fails the
    // same array test as a wrong type.
    const auto& scenes = document.is_object() ? document.value("scenes", nlohmann::json()) : nlohmann::json();
    if (!scenes.is_array()) {
        throw SceneError(file.string() + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}");
    }
    BuildList list(file.parent_path());
    for (const auto& entry : scenes) {
        // The object test must come first, as value() throws on any other JSON type. The number in
        // the message counts from 0: a bad third entry is "scene 2".
        if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string() ||
            !entry.value("file", nlohmann::json()).is_string()) {
            throw SceneError(file.string() + ": scene " + std::to_string(list.entries_.size()) +
                             " needs a \"name\" and a \"file\"");
        }
        const std::string name = entry["name"].get<std::string>();
        if (list.find(name)) {
            throw SceneError(file.string() + ": scene \"" + name + "\" listed twice");
        }
        // Joining an absolute path replaces the folder, so "/tmp/a.json" stays "/tmp/a.json". The
        // check therefore runs on the joined path.
        const std::filesystem::path scene = list.folder_ / entry["file"].get<std::string>();
        if (!liesInside(scene, list.folder_)) {
            throw SceneError(file.string() + ": scene \"" + name + "\": \"file\": " + scene.string() +
                             " lies outside the content folder " + list.folder_.string());
        }
        list.add(name, scene);
    }
    return list;
}

void BuildList::add(std::string name, std::filesystem::path file) {
    entries_.push_back({std::move(name), static_cast<int>(entries_.size()), std::move(file)});
}

// The pointer goes into entries_, so a later add() may invalidate it.
const BuildEntry* BuildList::find(std::string_view name) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const BuildEntry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

// An index of -1, which scenes outside the list carry, gives null.
const BuildEntry* BuildList::at(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size())
               ? &entries_[static_cast<std::size_t>(index)]
               : nullptr;
}

// --- scenes ------------------------------------------------------------------------------------------------

namespace {
// Its own allocation: an unloaded scene's memory goes with it, whatever weak handles remain.
std::shared_ptr<Scene> makeScene(std::string name, int buildIndex) {
    return std::shared_ptr<Scene>(std::make_unique<Scene>(std::move(name), buildIndex));
}
} // namespace

// The kept scene stays out of scenes_, so unloadAllBut does not reach it and sceneByName does not
// find it.
SceneManager::SceneManager(World& world)
    : world_(world)
    , kept_(makeScene("DontDestroyOnLoad", -1)) {
    // Objects made before any scene loads live in an untitled scene, as in a fresh editor scene.
    scenes_.push_back(makeScene("Untitled", -1));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

bool SceneManager::loadScene(std::string_view name, LoadMode mode) {
    const BuildEntry* entry = buildList_.find(name);
    if (!entry) {
        world_.log().error("scene \"" + std::string(name) + "\" is not in the build list");
        return false;
    }
    // The request copies the entry, so replacing the build list does not disturb it. True means
    // queued, not loaded.
    requests_.push_back({entry->name, entry->index, entry->file, mode});
    return true;
}

bool SceneManager::loadScene(int buildIndex, LoadMode mode) {
    const BuildEntry* entry = buildList_.at(buildIndex);
    if (!entry) {
        world_.log().error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    requests_.push_back({entry->name, entry->index, entry->file, mode});
    return true;
}

bool SceneManager::loadSceneFile(const std::filesystem::path& file, LoadMode mode) {
    if (!std::filesystem::exists(file)) {
        world_.log().error("scene file " + file.string() + " does not exist");
        return false;
    }
    const BuildEntry* listed = nullptr;
    for (const auto& entry : buildList_.entries()) {
        std::error_code ec;
        // Compares the files themselves, so another spelling of a listed path still gets its name
        // and index. With ec, a missing listed file counts as no match instead of throwing.
        if (std::filesystem::equivalent(entry.file, file, ec)) {
            listed = &entry;
        }
    }
    // An unlisted "levels/yard.json" is named "yard" and gets index -1.
    requests_.push_back(
        {listed ? listed->name : file.stem().string(), listed ? listed->index : -1, file, mode});
    return true;
}

void SceneManager::processRequests() {
    // Requests made while these load wait for the next frame. Each leaves the queue only once it has been
    // carried out, so nothing thrown on the way loses it.
    for (std::size_t count = requests_.size(); count > 0; --count) {
        // A copy, because a listener or waking object may queue another load and reallocate
        // requests_. New requests go to the back, so the front is still this one when it is
        // erased.
        const Request request = requests_.front();
        carryOut(request);
        requests_.erase(requests_.begin());
    }
}

bool SceneManager::carryOut(const Request& request) {
    StagedScene staged;
    try {
        // Reading comes before any unloading, so a file that fails leaves the current scenes in
        // place.
        staged = SceneLoader(world_).read(request.file, Deferral::InactiveParts);
    } catch (const std::exception& e) {
        world_.log().error(std::string("scene \"") + request.name + "\" not loaded: " + e.what());
        return false;
    }
    // What the checker reports is heard when the scene loads, for inactive objects too, and the scene still
    // loads: one bad collider must not cost the player the whole level.
    for (const std::string& fault : SceneLoader::designerFaults(staged, "scene \"" + request.name + "\"")) {
        world_.log().error(fault);
    }
    // A failed save does not stop the load: the store reports it and keeps the writes pending.
    world_.settings().tryCommit();
    if (request.mode == LoadMode::Single) {
        unloadAllBut(nullptr);
    }
    scenes_.push_back(makeScene(request.name, request.index));
    Scene& scene = *scenes_.back();
    // Templates, ids and the active scene are set before commitStaged, so objects that look them
    // up while waking find them.
    scene.templates_ = std::move(staged.templates);
    for (const auto& [id, object] : staged.ids) {
        scene.ids_.emplace(id, Ref<GameObject>(object));
    }
    if (request.mode == LoadMode::Single || !active_) {
        active_ = &scene;
    }
    // Taken before the scene wakes: a listener added while it wakes hears the loads after this one.
    const auto listeners = loadListeners_;
    world_.commitStaged(staged.objects, scene);
    // Looping over the copy also lets a listener add another without invalidating the loop.
    for (const auto& listener : listeners) {
        listener(scene);
    }
    return true;
}

void SceneManager::unloadAllBut(const Scene* keep) {
    for (auto& scene : scenes_) {
        if (scene.get() != keep) {
            unload(*scene);
        }
    }
    // The destroys run while the Scene objects still exist, since the dying objects point to them;
    // only then are the scenes released.
    world_.carryOutDestroys();
    std::erase_if(scenes_, [&](const auto& scene) { return scene.get() != keep; });
    active_ = keep ? const_cast<Scene*>(keep) : nullptr;
}

void SceneManager::unload(Scene& scene) {
    scene.unloading_ = true;
    // A copy, because moveRoot edits roots_ in place and would upset a loop over it.
    const std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) {
        world_.destroy(*root);
    }
}

bool SceneManager::setActiveScene(Scene& scene) {
    // Compares addresses, not names, so the kept scene is refused too.
    if (std::none_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; })) {
        world_.log().error("scene \"" + scene.name() + "\" is not loaded");
        return false;
    }
    active_ = &scene;
    return true;
}

// When a scene is loaded twice additively, the one loaded first is returned.
Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::moveRoot(GameObject& root, Scene* scene) {
    Scene* from = root.scene();
    // Without this return, a repeated move would reorder the scene's roots.
    if (from == scene) {
        return;
    }
    if (from) {
        std::erase(from->roots_, &root);
    }
    // Each descendant gets the new scene, but only the root enters roots_: a root with two
    // children means three setScene calls and one entry. A null scene leaves them all in none.
    std::function<void(GameObject&)> adopt = [&](GameObject& object) {
        object.setScene(scene);
        for (Transform* child : object.transform().children()) {
            adopt(child->gameObject());
        }
    };
    adopt(root);
    if (scene) {
        scene->roots_.push_back(&root);
    }
}

} // namespace sw
