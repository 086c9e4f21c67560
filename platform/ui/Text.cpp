#include "platform/ui/Text.h"

#include "platform/TypeRegistry.h"

namespace sw {

namespace {
constexpr TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
}

const char* textAlignmentName(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return "Left";
    case TextAlignment::Right:
        return "Right";
    default:
        return "Center";
    }
}

void FieldCodec<TextAlignment>::read(const nlohmann::json& v, TextAlignment& out, const RefResolver&) {
    for (TextAlignment alignment : alignments) {
        if (v.is_string() && v.get<std::string>() == textAlignmentName(alignment)) {
            out = alignment;
            return;
        }
    }
    throw FieldError("expected \"Left\", \"Center\" or \"Right\", found " + shownValue(v));
}

void Text::registerType(TypeRegistry& registry) {
    registry.add<Text>("Text")
        .field("text", &Text::text_)
        .field("color", &Text::color_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_);
}

} // namespace sw
