/*
 * Registers the image's fill amount, sprite and color under the names that scene data uses.
 */
#include "platform/ui/Image.h"

#include "platform/TypeRegistry.h"

namespace sw {

void Image::registerType(TypeRegistry& registry) {
    registry.add<Image>("Image")
        .field("fillAmount", &Image::fillAmount_)
        .field("sprite", &Image::sprite_)
        .field("color", &Image::color_);
}

} // namespace sw
