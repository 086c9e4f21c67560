/*
 * Binds the text fields by name to the raw members; the floor of 1 stays in `fontSize()`.
 */
#include "platform/ui/Text.h"

#include "platform/TypeRegistry.h"

namespace sw {

void Text::registerType(TypeRegistry& registry) {
    registry.add<Text>("Text")
        .field("text", &Text::text_)
        .field("color", &Text::color_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_);
}

} // namespace sw
