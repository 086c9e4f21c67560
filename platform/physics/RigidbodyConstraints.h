#pragma once

#include "platform/FieldCodec.h"

#include <string>

namespace sw {

// Axes on which a rigid body may not move or turn (world axes), as flags. In scene data a string of names
// joined by "|" ("FreezePositionY|FreezeRotation"), or a list of names; "None" for none.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flags` is set in `constraints`.
constexpr bool has(RigidbodyConstraints constraints, RigidbodyConstraints flags) {
    return (constraints & flags) == flags;
}

// Throws FieldError naming the valid names when a name is unknown.
RigidbodyConstraints parseConstraints(const nlohmann::json& value);
std::string constraintsText(RigidbodyConstraints constraints);

template <>
struct FieldCodec<RigidbodyConstraints> : PlainCopy<RigidbodyConstraints> {
    static std::string kind() { return "constraints"; }
    static void read(const nlohmann::json& v, RigidbodyConstraints& out, const RefResolver&) {
        out = parseConstraints(v);
    }
    static nlohmann::json write(RigidbodyConstraints v) { return constraintsText(v); }
};

} // namespace sw
