/*
 * Turns a scenario path into a live object, and an object back into its path. splitPath cuts the
 * text into steps and walk follows them depth first, building an object's deferred content before
 * it looks below. Lookup, counting and naming share one filter, named, and one root order, so an
 * index written by one is read the same way by the others.
 */
#include "app/ObjectPaths.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace sitework {

namespace {

// One name of a path, "Blip(Clone)" or "Blip(Clone)[1]": the second of that name.
struct PathStep {
    std::string name;
    int index = -1; // -1: whichever of that name leads on
};

// Gives nullopt when a name is empty, so "", "/A", "A/", "A//B" and a bare "[0]" are not paths.
std::optional<std::vector<PathStep>> splitPath(const std::string& path) {
    std::vector<PathStep> steps;
    std::size_t from = 0;
    while (true) {
        const auto slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        PathStep step;
        const auto open = name.rfind('[');
        // Brackets are an index only with at least one digit and nothing else between them.
        // "Blip[1]" passes, as 4 + 2 < 7; "Blip[]" has 4 + 2 = 6, its whole size, and stays a
        // plain name, as does "Blip[a]".
        if (name.ends_with(']') && open != std::string::npos && open + 2 < name.size() &&
            std::all_of(name.begin() + static_cast<long>(open) + 1, name.end() - 1,
                        [](unsigned char c) { return std::isdigit(c); })) {
            step.index = std::stoi(name.substr(open + 1));
            name.resize(open);
        }
        if (name.empty()) {
            return std::nullopt;
        }
        step.name = std::move(name);
        steps.push_back(std::move(step));
        if (slash == std::string::npos) {
            return steps;
        }
        from = slash + 1;
    }
}

// Keeps the order of `among`, which gives an index its meaning. Objects being destroyed are
// dropped before counting, so they take up no index.
std::vector<sw::GameObject*> named(const std::vector<sw::GameObject*>& among, const std::string& name) {
    std::vector<sw::GameObject*> matches;
    for (sw::GameObject* object : among) {
        if (object->name() == name && !object->destroying()) {
            matches.push_back(object);
        }
    }
    return matches;
}

std::vector<sw::GameObject*> childrenOf(const sw::GameObject& object) {
    std::vector<sw::GameObject*> children;
    for (const sw::Transform* child : object.transform().children()) {
        children.push_back(&child->gameObject());
    }
    return children;
}

// A lookup that goes on under an object builds its content first, when that waits in its object file.
std::vector<sw::GameObject*> openedChildrenOf(sw::GameObject& object) {
    object.world().buildDeferred(object);
    return childrenOf(object);
}

// Depth first: a name without an index tries each object of that name until the rest of the path is found.
sw::GameObject* walk(const std::vector<sw::GameObject*>& among, const std::vector<PathStep>& steps,
                     std::size_t at) {
    std::vector<sw::GameObject*> matches = named(among, steps[at].name);
    // An index counts among the children of one parent, not over the whole search: with two roots
    // "A" holding one "B" each, "A/B[1]" finds nothing. Past the end the list is empty, and the
    // caller goes on to its next match.
    if (steps[at].index >= 0) {
        const auto index = static_cast<std::size_t>(steps[at].index);
        matches = index < matches.size() ? std::vector{matches[index]} : std::vector<sw::GameObject*>{};
    }
    for (sw::GameObject* match : matches) {
        if (at + 1 == steps.size()) {
            match->world().buildDeferred(*match); // what a scenario does with it needs its content
            return match;
        }
        // A dead end is not final. If only the second of two roots "A" has a child "B", "A/B"
        // still finds it.
        if (sw::GameObject* found = walk(openedChildrenOf(*match), steps, at + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::vector<sw::GameObject*> ObjectPaths::roots() const {
    std::vector<const sw::Scene*> order;
    if (scenes_.activeScene()) {
        order.push_back(scenes_.activeScene());
    }
    for (const auto& scene : scenes_.loadedScenes()) {
        // The active scene is already first. Listing it twice would double its roots, and every
        // one of them would look like a shared name.
        if (scene.get() != scenes_.activeScene()) {
            order.push_back(scene.get());
        }
    }
    order.push_back(&scenes_.keptScene());
    std::vector<sw::GameObject*> all;
    for (const sw::Scene* scene : order) {
        all.insert(all.end(), scene->roots().begin(), scene->roots().end());
    }
    return all;
}

sw::GameObject* ObjectPaths::find(const std::string& path) const {
    const auto steps = splitPath(path);
    return steps ? walk(roots(), *steps, 0) : nullptr;
}

int ObjectPaths::count(const std::string& path) const {
    auto steps = splitPath(path);
    if (!steps) {
        return 0;
    }
    // Only the name of the last step is used, so an index there does not narrow the count.
    const std::string last = steps->back().name;
    steps->pop_back();
    // A single name has no parent to find and is counted among the roots; walk needs at least one
    // step.
    if (steps->empty()) {
        return static_cast<int>(named(roots(), last).size());
    }
    sw::GameObject* parent = walk(roots(), *steps, 0);
    return parent ? static_cast<int>(named(openedChildrenOf(*parent), last).size()) : 0;
}

// Climbs to the root, then writes the names from the top down. It reads children with childrenOf,
// so naming an object builds no deferred content.
std::string ObjectPaths::of(const sw::GameObject& object) const {
    std::vector<const sw::GameObject*> chain;
    for (const sw::GameObject* at = &object; at;) {
        chain.push_back(at);
        const sw::Transform* parent = at->transform().parent();
        at = parent ? &parent->gameObject() : nullptr;
    }
    std::reverse(chain.begin(), chain.end());
    std::string path;
    const sw::GameObject* parent = nullptr;
    for (const sw::GameObject* at : chain) {
        const std::vector<sw::GameObject*> same = named(parent ? childrenOf(*parent) : roots(), at->name());
        path += (parent ? "/" : "") + at->name();
        // The first of several namesakes gets its index too: of two "Blip" siblings, the paths end
        // in "Blip[0]" and "Blip[1]". A bare "Blip" could lead to either once more names follow.
        if (same.size() > 1) {
            const auto index = std::find(same.begin(), same.end(), at) - same.begin();
            path += "[" + std::to_string(index) + "]";
        }
        parent = at;
    }
    return path;
}

} // namespace sitework
