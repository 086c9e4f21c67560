/*
 * Supplies the rules that component validators call. Each rule returns an empty list when the data
 * is fine, and both joins two lists into one report. counterInLevel climbs from a slot to its
 * level and then searches that whole subtree for a counter.
 */
#include "missions/ground/GroundCheck.h"

#include "career/LevelsHandlerScript.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace sitework {

namespace {

// The mission a slot belongs to: the child of the career level root that holds it, or else its scene root.
const sw::GameObject& levelOf(const sw::GameObject& slot) {
    // The climb stops one object below the LevelsHandlerScript holder: from a slot under Road
    // under LevelA under that holder, it returns LevelA. A slot without a parent is its own level.
    const sw::Transform* at = &slot.transform();
    while (const sw::Transform* parent = at->parent()) {
        if (parent->gameObject().getComponent<LevelsHandlerScript>()) {
            break;
        }
        at = parent;
    }
    return at->gameObject();
}

int countersUnder(const sw::GameObject& object, std::initializer_list<const char*> counters) {
    int found = 0;
    for (const char* counter : counters) {
        // Looking up by type name spares this code the counters' headers.
        found += object.getComponent(counter) ? 1 : 0;
    }
    for (const sw::Transform* child : object.transform().children()) {
        // The search goes through every depth, so a counter may sit anywhere in the level.
        found += countersUnder(child->gameObject(), counters);
    }
    return found;
}

} // namespace

std::vector<std::string> GroundCheck::unset(std::initializer_list<Needed> fields) {
    std::vector<std::string> problems;
    for (const Needed& needed : fields) {
        if (!needed.set) {
            problems.push_back(fmt::format("\"{}\" is not set; {}", needed.field, needed.why));
        }
    }
    return problems;
}

std::vector<std::string> GroundCheck::unitsNeeded(float totalVal) {
    // Zero, negative values and NaN all fail this test and are reported.
    if (totalVal > 0.0f) {
        return {};
    }
    return {
        fmt::format("\"totalVal\" is {}; the mission needs at least one unit of work to count", totalVal)};
}

std::vector<std::string> GroundCheck::childrenNeeded(const sw::Component& slot, std::size_t count) {
    const std::size_t children = slot.transform().childCount();
    // Extra children are fine, since a slot takes its surfaces from the first ones.
    if (children >= count) {
        return {};
    }
    return {fmt::format("needs {} children for the surfaces it moves, has {}", count, children)};
}

std::vector<std::string> GroundCheck::counterInLevel(const sw::Component& slot,
                                                     std::initializer_list<const char*> counters) {
    const sw::GameObject& level = levelOf(slot.gameObject());
    // One counter of any listed type is enough.
    if (countersUnder(level, counters) > 0) {
        return {};
    }
    return {fmt::format("\"{}\" holds no {}; the slot's work would not count", level.name(),
                        fmt::join(counters, " or "))};
}

std::vector<std::string> GroundCheck::both(std::vector<std::string> first,
                                           const std::vector<std::string>& second) {
    // The first list is a by-value copy, so it can grow in place; its problems stay ahead of the
    // second's.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace sitework
