/*
 * Moves a UnitFloat in and out of JSON by borrowing the float codec, with set() bringing whatever
 * was read into 0..1.
 */
#include "platform/UnitFloat.h"

namespace sw {

std::string FieldCodec<UnitFloat>::kind() {
    return "float 0..1";
}

void FieldCodec<UnitFloat>::read(const nlohmann::json& v, UnitFloat& out, const RefResolver& refs) {
    float value = 0.0f;
    FieldCodec<float>::read(v, value, refs);
    out.set(value);
}

nlohmann::json FieldCodec<UnitFloat>::write(UnitFloat v) {
    return v.get();
}

} // namespace sw
