#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace sw {

class GameObject;
class World;

// A scene file that does not load: one line per problem, each naming the file, the object and the field.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& problem)
        : SceneError(std::vector<std::string>{problem}) {}
    explicit SceneError(std::vector<std::string> problems);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// What a scene file builds, detached from the running game until the scene manager commits it.
struct StagedScene {
    std::vector<std::shared_ptr<GameObject>> objects;   // every object, parents before children
    std::vector<std::shared_ptr<GameObject>> templates; // every object of every template
    std::unordered_map<std::string, GameObject*> ids;   // the objects that have an "id", by it
};

// Whether a read leaves an inactive object built from an object file (a mission of the level root) unbuilt
// until the game first needs it: the game's loads do, the checker does not.
enum class Deferral { None, InactiveParts };

// Reads JSON scene files into staged objects. Reading never touches the running game, so a file that fails
// leaves it exactly as it was. docs/scene-format.md describes the format.
class SceneLoader {
public:
    // Objects nest at most this deep: the engine walks a hierarchy recursively.
    static constexpr int maxObjectDepth = 100;
    // A file lists at most this many of its problems, then says how many more there are.
    static constexpr std::size_t maxProblems = 100;
    // A scene file, template file or build list is at most this long: the game's largest is under 1 MiB, and
    // a file far larger would be read whole into memory before its first byte could be refused.
    static constexpr std::uintmax_t maxFileBytes = 32 << 20;

    explicit SceneLoader(World& world)
        : world_(world) {}

    // Throws SceneError listing every problem of the file.
    StagedScene read(const std::filesystem::path& file, Deferral deferral = Deferral::None) const;
    StagedScene parse(nlohmann::json document, const std::string& fileLabel,
                      Deferral deferral = Deferral::None) const;
    // Builds a deferred object's content into it (it is inactive, and not live while this runs), its
    // references resolved against its scene as it stands; returns the objects made under it. Throws
    // SceneError naming the file and the object, having left the object's new parts for the caller to undo.
    std::vector<std::shared_ptr<GameObject>> buildDeferred(GameObject& object) const;

    // The JSON of a file; throws SceneError naming the file, and the position of a syntax error or the size
    // of a file over maxFileBytes.
    static nlohmann::json readDocument(const std::filesystem::path& file);

    // What the types' own checks find wrong with the staged components' designer data as a whole (a box of no
    // size, a joint without its body), one line each, naming `where` (the file or the scene), the object and
    // the component. Loading a scene logs these as errors and still loads it; `sitework check` reports them.
    static std::vector<std::string> designerFaults(const StagedScene& staged, const std::string& where);

private:
    World& world_;
};

} // namespace sw
