#pragma once

#include <string>
#include <variant>

namespace sw {

// The argument of an operation called by name: none, an int, a float or a string.
using OpArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, String };
const char* argKindName(ArgKind kind);
// The kind of value an argument holds.
ArgKind kindOf(const OpArg& arg);

} // namespace sw
