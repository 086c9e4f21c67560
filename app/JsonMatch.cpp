/*
 * Compares JSON values with a numeric tolerance and prints them with short floats. Both jobs
 * recurse through arrays and objects: jsonMatches sends number pairs to numbersMatch and compares
 * other scalars exactly, while showJson formats floats itself and leaves other scalars to the
 * library's dump.
 */
#include "app/JsonMatch.h"

#include "platform/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace sitework {

bool numbersMatch(double expected, double actual, double tolerance, ToleranceKind kind) {
    // Without this branch an infinite operand would make the relative scale infinite, and infinity
    // <= infinity would let it match any finite number.
    if (!std::isfinite(expected) || !std::isfinite(actual)) {
        return expected == actual || (std::isnan(expected) && std::isnan(actual));
    }
    // The floor of 1 keeps small values on an absolute tolerance: at 1e-4, 0 matches 0.00005,
    // while values near 20000 may differ by about 2.
    const double scale =
        kind == ToleranceKind::Relative ? std::max({1.0, std::abs(expected), std::abs(actual)}) : 1.0;
    return std::abs(expected - actual) <= tolerance * scale;
}

bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual, double tolerance,
                 ToleranceKind kind) {
    // Numbers are handled before the type test because the library gives integers and floats
    // different types, and 1 must match 1.0.
    if (expected.is_number() && actual.is_number()) {
        return numbersMatch(expected.get<double>(), actual.get<double>(), tolerance, kind);
    }
    if (expected.type() != actual.type()) {
        return false;
    }
    if (expected.is_array()) {
        return expected.size() == actual.size() &&
               std::equal(expected.begin(), expected.end(), actual.begin(),
                          [&](const auto& a, const auto& b) { return jsonMatches(a, b, tolerance, kind); });
    }
    if (expected.is_object()) {
        if (expected.size() != actual.size()) {
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) || !jsonMatches(value, actual[key], tolerance, kind)) {
                return false;
            }
        }
        return true;
    }
    return expected == actual;
}

namespace {

std::string shortFloat(double x) {
    const auto narrow = static_cast<float>(x);
    // The float form is used only when narrowing loses nothing; 16777217 does not fit a float
    // exactly, so it is printed from the double.
    return static_cast<double>(narrow) == x ? fmt::format("{}", narrow) : fmt::format("{}", x);
}

} // namespace

std::string showJson(const nlohmann::json& value) {
    if (value.is_number_float()) {
        return shortFloat(value.get<double>());
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& item : value) {
            text += (text.size() > 1 ? ", " : "") + showJson(item);
        }
        return text + "]";
    }
    if (value.is_object()) {
        std::string text = "{";
        for (const auto& [key, item] : value.items()) {
            text += (text.size() > 1 ? ", " : "") +
                    nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                    ": " + showJson(item);
        }
        return text + "}";
    }
    // By default dump throws on invalid UTF-8; the replace handler substitutes a replacement
    // character, so such text can still be shown.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace sitework
