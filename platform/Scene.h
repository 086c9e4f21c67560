#pragma once

#include "platform/Ref.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sw {

class GameObject;

// A loaded scene: its root objects in order, and the templates its file declared. Objects hold it weakly.
class Scene : public std::enable_shared_from_this<Scene> {
public:
    Scene(std::string name, int buildIndex)
        : name_(std::move(name))
        , buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* templateNamed(const std::string& name) const;

private:
    friend class World;
    friend class SceneManager;
    friend class SceneLoader;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
    std::vector<std::shared_ptr<GameObject>> templates_;
    std::unordered_map<std::string, Ref<GameObject>> ids_; // "#id"s of its file, for objects built later
    bool unloading_ = false;                               // what is made in it now goes with it
};

} // namespace sw
