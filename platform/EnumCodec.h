#pragma once

#include "platform/FieldCodec.h"

#include <array>
#include <cstddef>
#include <string>

namespace sw {

// An enumeration field written by its member's name. `Names` lists the names in the order of the members,
// which count from 0 without gaps:
//   inline constexpr std::array<const char*, 2> sideNames{"Left", "Right"};
//   template <> struct sw::FieldCodec<Side> : sw::EnumCodec<Side, sideNames> {};
template <class E, const auto& Names>
struct EnumCodec : PlainCopy<E> {
    static std::string kind() {
        std::string kind = "one of";
        for (std::size_t i = 0; i < Names.size(); ++i) {
            kind += (i == 0 ? " " : ", ");
            kind += Names[i];
        }
        return kind;
    }
    static void read(const nlohmann::json& v, E& out, const RefResolver&) {
        if (v.is_string()) {
            for (std::size_t i = 0; i < Names.size(); ++i) {
                if (v.get<std::string>() == Names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
            }
        }
        throw FieldError("expected " + kind() + ", found " + v.dump());
    }
    static nlohmann::json write(E value) { return name(value); }
    static const char* name(E value) {
        const auto index = static_cast<std::size_t>(value);
        return index < Names.size() ? Names[index] : "?";
    }
};

} // namespace sw
