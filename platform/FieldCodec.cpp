/*
 * Turns JSON values into typed fields and back for booleans, numbers, strings, vectors and object
 * references. Each read checks the JSON kind first, uses the shared number helpers where a range
 * matters, and throws a FieldError that quotes the offending value; the output is assigned only
 * when the whole value has passed. Object references are resolved from text through a RefResolver
 * and written back by referenceText.
 */
#include "platform/FieldCodec.h"

#include "platform/TypeRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace sw {

std::optional<int> wholeNumber(const nlohmann::json& v) {
    // Unsigned comes first because is_number_integer is also true for unsigned values. Read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const auto number = v.get<std::uint64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto number = v.get<std::int64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    // Numbers stored as floating point end here, so 3.0 is refused as a whole number.
    return std::nullopt;
}

std::optional<float> finiteFloat(const nlohmann::json& v) {
    if (!v.is_number()) {
        return std::nullopt;
    }
    // Held as a double so that its size can be tested before narrowing: 1e39 exceeds the largest
    // float, about 3.4e38, and is refused.
    const auto number = v.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// Callers first make sure that the value is a number; the message would mislead for other kinds.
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
    // A text of 61 bytes becomes its first 57 and three dots, 60 in all.
    return text.size() <= limit ? text : text.substr(0, limit - 3) + "...";
}

std::string FieldCodec<bool>::kind() {
    return "bool";
}

void FieldCodec<bool>::read(const nlohmann::json& v, bool& out, const RefResolver&) {
    if (!v.is_boolean()) {
        throw FieldError("expected true or false, found " + shownValue(v));
    }
    out = v.get<bool>();
}

nlohmann::json FieldCodec<bool>::write(bool v) {
    return v;
}

std::string FieldCodec<int>::kind() {
    return "int";
}

void FieldCodec<int>::read(const nlohmann::json& v, int& out, const RefResolver&) {
    const auto number = wholeNumber(v);
    if (!number) {
        throw FieldError("expected a whole number, found " + shownValue(v));
    }
    out = *number;
}

nlohmann::json FieldCodec<int>::write(int v) {
    return v;
}

std::string FieldCodec<float>::kind() {
    return "float";
}

void FieldCodec<float>::read(const nlohmann::json& v, float& out, const RefResolver&) {
    if (!v.is_number()) {
        throw FieldError("expected a number, found " + shownValue(v));
    }
    out = floatInRange(v);
}

// JSON numbers are held as doubles, so 0.1f is written as 0.10000000149011612 and narrows back to
// the same float.
nlohmann::json FieldCodec<float>::write(float v) {
    return v;
}

std::string FieldCodec<std::string>::kind() {
    return "string";
}

void FieldCodec<std::string>::read(const nlohmann::json& v, std::string& out, const RefResolver&) {
    if (!v.is_string()) {
        throw FieldError("expected a string, found " + shownValue(v));
    }
    out = v.get<std::string>();
}

nlohmann::json FieldCodec<std::string>::write(const std::string& v) {
    return v;
}

std::string FieldCodec<Vec2>::kind() {
    return "vec2";
}

void FieldCodec<Vec2>::read(const nlohmann::json& v, Vec2& out, const RefResolver&) {
    // The size is tested before the elements because indexing a const JSON array past its end is
    // undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        throw FieldError("expected [x, y], found " + shownValue(v));
    }
    out = {floatInRange(v[0]), floatInRange(v[1])};
}

nlohmann::json FieldCodec<Vec2>::write(Vec2 v) {
    return {v.x, v.y};
}

std::string FieldCodec<Vec3>::kind() {
    return "vec3";
}

void FieldCodec<Vec3>::read(const nlohmann::json& v, Vec3& out, const RefResolver&) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        throw FieldError("expected [x, y, z], found " + shownValue(v));
    }
    out = {floatInRange(v[0]), floatInRange(v[1]), floatInRange(v[2])};
}

nlohmann::json FieldCodec<Vec3>::write(Vec3 v) {
    return {v.x, v.y, v.z};
}

std::string FieldCodec<Ref<GameObject>>::kind() {
    return "object";
}

void FieldCodec<Ref<GameObject>>::read(const nlohmann::json& v, Ref<GameObject>& out,
                                       const RefResolver& refs) {
    // Null is a valid empty reference, while a text that names no object is an error.
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string()) {
        throw FieldError("expected an object reference (a path, \"#id\" or \"$Template\"), found " +
                         shownValue(v));
    }
    GameObject* target = refs.object(v.get<std::string>());
    if (!target) {
        throw FieldError("no object " + shownValue(v));
    }
    out = Ref<GameObject>(target);
}

nlohmann::json FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& v) {
    return referenceText(v.get());
}

void FieldCodec<Ref<GameObject>>::copy(const Ref<GameObject>& from, Ref<GameObject>& to,
                                       const RefRemap& remap) {
    // The remap chooses the new target; an empty reference is passed to it as null.
    to = Ref<GameObject>(remap.map(from.get()));
}

// An empty reference becomes JSON null, which read accepts again. A template at path Yard/Truck is
// written as $Yard/Truck, matching the "$Template" form.
nlohmann::json referenceText(const GameObject* object) {
    if (!object) {
        return nullptr;
    }
    return object->isTemplate() ? "$" + object->path() : object->path();
}

} // namespace sw
