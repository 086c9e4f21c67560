#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sitework {

// Float fields come back through JSON as doubles of float precision; this much difference is equal.
constexpr double defaultTolerance = 1e-4;

// How a tolerance applies: relative above 1 for values of any size (cash, counts, fields), or in the value's
// own unit (metres, degrees), where a far-off value must not widen it.
enum class ToleranceKind { Relative, Absolute };

// Two numbers within `tolerance`. Infinities and NaN match only themselves: a value that blew up never
// passes.
bool numbersMatch(double expected, double actual, double tolerance = defaultTolerance,
                  ToleranceKind kind = ToleranceKind::Relative);

// JSON equality where two numbers match as numbersMatch says.
bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual,
                 double tolerance = defaultTolerance, ToleranceKind kind = ToleranceKind::Relative);

// JSON text with float values written as the shortest float that reads back the same (0.3, not
// 0.30000001192092896).
std::string showJson(const nlohmann::json& value);

} // namespace sitework
