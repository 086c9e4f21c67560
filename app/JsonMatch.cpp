#include "app/JsonMatch.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace sitework {

bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual, double tolerance) {
    if (expected.is_number() && actual.is_number()) {
        const double a = expected.get<double>();
        const double b = actual.get<double>();
        return std::abs(a - b) <= tolerance * std::max({1.0, std::abs(a), std::abs(b)});
    }
    if (expected.type() != actual.type()) {
        return false;
    }
    if (expected.is_array()) {
        return expected.size() == actual.size() &&
               std::equal(expected.begin(), expected.end(), actual.begin(),
                          [&](const auto& a, const auto& b) { return jsonMatches(a, b, tolerance); });
    }
    if (expected.is_object()) {
        if (expected.size() != actual.size()) {
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) || !jsonMatches(value, actual[key], tolerance)) {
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
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace sitework
