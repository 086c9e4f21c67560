#pragma once

#include <iosfwd>

namespace sw {
class GameObject;
class Scene;
class World;
} // namespace sw

namespace sitework {

// Writes what is loaded for whoever debugs a scenario: the scene trees, or one object in full.
class ScenePrinter {
public:
    explicit ScenePrinter(std::ostream& out)
        : out_(out) {}

    // Every loaded scene with its object tree and each object's components.
    void printScenes(sw::World& world);
    // Name, tag, layer, active state, transform, children, and every component with its field values.
    void printObject(const sw::GameObject& object);

private:
    void printScene(const sw::Scene& scene, bool active);
    void printTree(const sw::GameObject& object, int depth);

    std::ostream& out_;
};

} // namespace sitework
