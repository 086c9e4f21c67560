#pragma once

#include "platform/FieldCodec.h"

#include <string>

namespace sw {

// Where a camera draws on the screen, as parts of its width and height from the bottom left: the whole
// screen is {0, 0, 1, 1}, a minimap in the top right corner {0.75, 0.7, 0.25, 0.3}. In scene data
// {"x": ..., "y": ..., "width": ..., "height": ...}; keys left out keep these defaults.
struct ViewRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    bool operator==(const ViewRect&) const = default;
};

template <>
struct FieldCodec<ViewRect> : PlainCopy<ViewRect> {
    static std::string kind() { return "view rect"; }
    static void read(const nlohmann::json& v, ViewRect& out, const RefResolver&);
    static nlohmann::json write(const ViewRect& rect) {
        return {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
    }
};

} // namespace sw
