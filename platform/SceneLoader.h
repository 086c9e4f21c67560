#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sw {

class GameObject;
class World;

// A scene file that does not load; the message names the file, the object and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a scene file builds, detached from the running game until the scene manager commits it.
struct StagedScene {
    std::vector<std::shared_ptr<GameObject>> objects;    // every object, parents before children
    std::vector<std::shared_ptr<GameObject>> templates;  // every object of every template
};

// Reads JSON scene files into staged objects. Reading never touches the running game, so a file that fails
// leaves it exactly as it was.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    StagedScene read(const std::filesystem::path& file) const;
    StagedScene parse(const nlohmann::json& document, const std::string& fileLabel) const;

private:
    World& world_;
};

} // namespace sw
