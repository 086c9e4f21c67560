/*
 * Reads a camera rectangle from a JSON object. Values go into a fresh ViewRect that replaces `out`
 * only after every check, so omitted keys take the defaults rather than the old values of `out`,
 * and a failed read changes nothing.
 */
#include "platform/render/ViewRect.h"

#include "platform/TypeRegistry.h"

namespace sw {

void FieldCodec<ViewRect>::read(const nlohmann::json& v, ViewRect& out, const RefResolver&) {
    if (!v.is_object()) {
        throw FieldError("expected {\"x\", \"y\", \"width\", \"height\"}, found " + v.dump());
    }
    ViewRect rect;
    for (const auto& item : v.items()) {
        // Checked before the key's name, so an unknown key holding text is reported as a
        // non-number.
        if (!item.value().is_number()) {
            throw FieldError("expected a number for \"" + item.key() + "\", found " + item.value().dump());
        }
        const float value = item.value().get<float>();
        if (item.key() == "x") {
            rect.x = value;
        } else if (item.key() == "y") {
            rect.y = value;
        } else if (item.key() == "width") {
            rect.width = value;
        } else if (item.key() == "height") {
            rect.height = value;
        } else {
            throw FieldError("unknown key \"" + item.key() + "\" in view rect " + v.dump());
        }
    }
    // Zero sizes pass, and x and y may be negative.
    if (rect.width < 0.0f || rect.height < 0.0f) {
        throw FieldError("a view rect's width and height cannot be negative: " + v.dump());
    }
    out = rect;
}

} // namespace sw
