/*
 * Converts rigid body constraints between flags and the text or JSON form used for fields. Parsing
 * accepts one string with names joined by bars, or a list of names, and combines the flags with |;
 * a name not in the table raises a FieldError that lists the valid ones. Writing goes the other
 * way, using only the single axes at the front of the table.
 */
#include "platform/physics/RigidbodyConstraints.h"

#include "platform/TypeRegistry.h"

#include <array>
#include <string_view>
#include <utility>

namespace sw {

namespace {

using Named = std::pair<std::string_view, RigidbodyConstraints>;

// Single axes first: they are what the text of a value is written in.
constexpr std::array<Named, 10> names{{
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
    {"None", RigidbodyConstraints::None},
}};

// Strips spaces only, not tabs or line breaks; text made of spaces alone becomes empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

RigidbodyConstraints parseName(std::string_view name) {
    for (const auto& [text, flags] : names) {
        if (text == name) {
            return flags;
        }
    }
    std::string valid;
    for (const auto& [text, flags] : names) {
        valid += (valid.empty() ? "" : ", ") + std::string(text);
    }
    throw FieldError("unknown constraint \"" + std::string(name) + "\" (expected " + valid + ")");
}

RigidbodyConstraints parseText(std::string_view text) {
    RigidbodyConstraints result = RigidbodyConstraints::None;
    while (true) {
        const std::size_t bar = text.find('|');
        // Without a bar, find gives npos and substr takes all the rest. A trailing bar, as in
        // "FreezeAll|", leaves an empty last name, which parseName rejects, as it does an empty
        // string.
        result = result | parseName(trimmed(text.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return result;
        }
        text.remove_prefix(bar + 1);
    }
}

} // namespace

RigidbodyConstraints parseConstraints(const nlohmann::json& value) {
    if (value.is_string()) {
        return parseText(value.get<std::string>());
    }
    if (!value.is_array()) {
        throw FieldError("expected constraint names (\"FreezePositionY|FreezeRotation\" or a list), found " +
                         value.dump());
    }
    RigidbodyConstraints result = RigidbodyConstraints::None;
    for (const auto& item : value) {
        if (!item.is_string()) {
            throw FieldError("expected a constraint name, found " + item.dump());
        }
        // List items are matched whole, neither trimmed nor split at bars. An empty list gives
        // None.
        result = result | parseName(item.get<std::string>());
    }
    return result;
}

std::string constraintsText(RigidbodyConstraints constraints) {
    std::string text;
    // The first six entries must stay the single axes. Three frozen rotation axes come out as
    // "FreezeRotationX|FreezeRotationY|FreezeRotationZ", which parseText reads back.
    for (std::size_t i = 0; i < 6; ++i) {
        if (has(constraints, names[i].second)) {
            text += (text.empty() ? "" : "|") + std::string(names[i].first);
        }
    }
    return text.empty() ? "None" : text;
}

} // namespace sw
