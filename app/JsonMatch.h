#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sitework {

// Float fields come back through JSON as doubles of float precision; this much difference is equal.
constexpr double defaultTolerance = 1e-4;

// JSON equality where two numbers match when they differ by at most `tolerance` (relative above 1).
bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual,
                 double tolerance = defaultTolerance);

// JSON text with float values written as the shortest float that reads back the same (0.3, not
// 0.30000001192092896).
std::string showJson(const nlohmann::json& value);

} // namespace sitework
