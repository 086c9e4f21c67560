#pragma once

#include <string>
#include <vector>

namespace sw {
class GameObject;
class SceneManager;
} // namespace sw

namespace sitework {

// Objects named by path, "Root/Child/Grandchild", as scenarios write them. Roots are looked up in the active
// scene first, then the other loaded scenes, then the objects kept across loads; inactive objects are found,
// objects being destroyed are not. "Name[i]" is the i-th (from 0) of that name; a name without an index is
// the first of that name under which the rest of the path is found.
class ObjectPaths {
public:
    explicit ObjectPaths(sw::SceneManager& scenes)
        : scenes_(scenes) {}

    sw::GameObject* find(const std::string& path) const;
    // How many objects the last name of the path matches, under the object the rest leads to.
    int count(const std::string& path) const;
    // The path that finds this object again: names only, with an index where a name alone would find another
    // object of the same name.
    std::string of(const sw::GameObject& object) const;

    // The root objects of every loaded scene, in the order paths look them up.
    std::vector<sw::GameObject*> roots() const;

private:
    sw::SceneManager& scenes_;
};

} // namespace sitework
