#pragma once

#include "platform/FieldCodec.h"

#include <iosfwd>
#include <string>

namespace sw {

// A colour with alpha, each channel 0..1. In scene data [r, g, b] or [r, g, b, a].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Color&) const = default;
};

std::ostream& operator<<(std::ostream& out, Color c);

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static std::string kind() { return "color"; }
    static void read(const nlohmann::json& v, Color& out, const RefResolver&);
    static nlohmann::json write(Color c) { return {c.r, c.g, c.b, c.a}; }
};

} // namespace sw
