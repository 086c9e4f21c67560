/*
 * Prints colours and reads them from JSON arrays, assigning the target only after the whole array
 * has passed its checks.
 */
#include "platform/render/Color.h"

#include "platform/TypeRegistry.h"

#include <algorithm>
#include <ostream>

namespace sw {

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

void FieldCodec<Color>::read(const nlohmann::json& v, Color& out, const RefResolver&) {
    const bool numbers = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& c) {
                             return finiteFloat(c).has_value();
                         });
    // An object with three keys also has size 3, but is refused because `numbers` is false for
    // anything except an array.
    if (!numbers || v.size() < 3 || v.size() > 4) {
        throw FieldError("expected a colour [r, g, b] or [r, g, b, a], found " + shownValue(v));
    }
    // Three elements give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    out = {*finiteFloat(v[0]), *finiteFloat(v[1]), *finiteFloat(v[2]),
           v.size() == 4 ? *finiteFloat(v[3]) : 1.0f};
}

} // namespace sw
