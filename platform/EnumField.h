#pragma once

#include "platform/FieldCodec.h"

#include <string>
#include <type_traits>

namespace sw {

// The member names of an enumeration whose values run 0, 1, 2, ...; specialise it to make the enumeration a
// designer field, written in scene data by the member's name ("MachineType": "Crane"):
//     template <> struct sw::EnumNames<MachineTypes> {
//         static constexpr const char* kind = "MachineTypes";
//         static constexpr const char* names[] = {"BullDozer", "Excavator", ...};
//     };
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    using Names = EnumNames<E>;
    static constexpr int count = static_cast<int>(std::size(Names::names));

    static std::string kind() { return Names::kind; }
    static void read(const nlohmann::json& v, E& out, const RefResolver&) {
        if (v.is_string()) {
            for (int i = 0; i < count; ++i) {
                if (v.get<std::string>() == Names::names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
            }
        }
        std::string expected;
        for (int i = 0; i < count; ++i) {
            expected += (i ? ", " : "") + std::string(Names::names[i]);
        }
        throw FieldError("expected one of " + expected + ", found " + v.dump());
    }
    static nlohmann::json write(E v) {
        const int i = static_cast<int>(v);
        return i >= 0 && i < count ? nlohmann::json(Names::names[i]) : nlohmann::json(i);
    }
};

} // namespace sw
