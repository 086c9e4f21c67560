#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace sw {
class Component;
} // namespace sw

namespace sitework {

// The content check's rules for the designer data of the digging, loading and road-building components: one
// problem line per thing a component cannot work without.
struct GroundCheck {
    struct Needed {
        const char* field;
        bool set;
        const char* why;
    };

    // `"sandrendrer" is not set; <why>` for each field left unset.
    static std::vector<std::string> unset(std::initializer_list<Needed> fields);
    // A counter needs at least one unit of work to count towards.
    static std::vector<std::string> unitsNeeded(float totalVal);
    // A slot takes its moving surfaces from its first children.
    static std::vector<std::string> childrenNeeded(const sw::Component& slot, std::size_t count);
    // A slot's level (the mission it belongs to, or its whole scene) must hold one of its counters.
    static std::vector<std::string> counterInLevel(const sw::Component& slot,
                                                   std::initializer_list<const char*> counters);
    static std::vector<std::string> both(std::vector<std::string> first,
                                         const std::vector<std::string>& second);
};

} // namespace sitework
