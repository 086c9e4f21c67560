#include "platform/render/Color.h"

#include <algorithm>
#include <ostream>

namespace sw {

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

void FieldCodec<Color>::read(const nlohmann::json& v, Color& out, const RefResolver&) {
    const bool numbers =
        v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); });
    if (!numbers || v.size() < 3 || v.size() > 4) {
        throw FieldError("expected a colour [r, g, b] or [r, g, b, a], found " + v.dump());
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

} // namespace sw
