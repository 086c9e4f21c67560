#pragma once

#include "platform/FieldCodec.h"

#include <string>

namespace sw {

// A number kept within 0..1 on every write, from code and from scene data alike, so that adding past 1 yields
// exactly 1.0f and a full bar can be tested with ==. Anything that is not a number reads as 0.
class UnitFloat {
public:
    constexpr UnitFloat() = default;
    constexpr explicit UnitFloat(float value)
        : value_(clamp(value)) {}

    constexpr float get() const { return value_; }
    constexpr void set(float value) { value_ = clamp(value); }

private:
    static constexpr float clamp(float value) {
        if (!(value > 0.0f)) {
            return 0.0f;
        }
        return value > 1.0f ? 1.0f : value;
    }

    float value_ = 0.0f;
};

template <>
struct FieldCodec<UnitFloat> : PlainCopy<UnitFloat> {
    static std::string kind();
    static void read(const nlohmann::json& v, UnitFloat& out, const RefResolver& refs);
    static nlohmann::json write(UnitFloat v);
};

} // namespace sw
