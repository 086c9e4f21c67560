#include "platform/FieldCodec.h"

#include "platform/TypeRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace sw {

std::optional<int> wholeNumber(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto number = v.get<std::uint64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto number = v.get<std::int64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> finiteFloat(const nlohmann::json& v) {
    if (!v.is_number()) {
        return std::nullopt;
    }
    const auto number = v.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

float floatInRange(const nlohmann::json& number) {
    const auto value = finiteFloat(number);
    if (!value) {
        throw FieldError("the number " + shownValue(number) + " is beyond the float range");
    }
    return *value;
}

std::string shownValue(const nlohmann::json& v) {
    constexpr std::size_t limit = 60;
    // Bytes that are not UTF-8 are shown replaced rather than failing the message.
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() <= limit ? text : text.substr(0, limit - 3) + "...";
}

nlohmann::json referenceText(const GameObject* object) {
    if (!object) {
        return nullptr;
    }
    return object->isTemplate() ? "$" + object->path() : object->path();
}

} // namespace sw
