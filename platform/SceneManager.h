#pragma once

#include "platform/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class GameObject;
class World;

enum class LoadMode { Single, Additive };

// The build list: every scene the game can load by name, with its index and file.
struct BuildEntry {
    std::string name;
    int index;
    std::filesystem::path file;
};

class BuildList {
public:
    BuildList() = default;
    // An empty list of the content folder `folder`.
    explicit BuildList(std::filesystem::path folder)
        : folder_(std::move(folder)) {}
    // Reads content/scenes.json, whose folder is the content folder: every scene file lies inside it. Throws
    // SceneError naming the file on a bad list.
    static BuildList read(const std::filesystem::path& file);
    void add(std::string name, std::filesystem::path file);

    const BuildEntry* find(std::string_view name) const;
    const BuildEntry* at(int index) const;
    const std::vector<BuildEntry>& entries() const { return entries_; }
    // The content folder; empty for a list made in code.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::vector<BuildEntry> entries_;
};

// Loads and unloads scenes. Requests are carried out at the start of the next frame; a request for an unknown
// scene, or a file that does not load, is a logged error that leaves the game as it was.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void setBuildList(BuildList list) { buildList_ = std::move(list); }
    const BuildList& buildList() const { return buildList_; }

    bool loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    bool loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    // A scene file outside the build list (tests, the demo); named after the file.
    bool loadSceneFile(const std::filesystem::path& file, LoadMode mode = LoadMode::Single);
    // Carries out the requests at once (frame step 1; also used before the first frame).
    void processRequests();
    bool hasRequests() const { return !requests_.empty(); }

    Scene* activeScene() const { return active_; }
    bool setActiveScene(Scene& scene);
    Scene* sceneByName(std::string_view name) const;
    const std::vector<std::shared_ptr<Scene>>& loadedScenes() const { return scenes_; }
    // Holds the objects kept across loads.
    Scene& keptScene() { return *kept_; }

    // Called after every scene load with the scene that came (once its objects woke), until the world goes.
    void addLoadListener(std::function<void(Scene&)> listener) {
        loadListeners_.push_back(std::move(listener));
    }

    // Detaches a root from whatever scene holds it and adds it to `scene`.
    void moveRoot(GameObject& root, Scene* scene);

private:
    struct Request {
        std::string name;
        int index;
        std::filesystem::path file;
        LoadMode mode;
    };
    bool carryOut(const Request& request);
    void unloadAllBut(const Scene* keep);
    void unload(Scene& scene);

    World& world_;
    BuildList buildList_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    std::shared_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<Request> requests_;
    std::vector<std::function<void(Scene&)>> loadListeners_;
};

} // namespace sw
