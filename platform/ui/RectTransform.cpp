/*
 * Registers the five values that place a widget's rectangle. The registry is given the members
 * themselves, so the setters play no part in it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/TypeRegistry.h"

namespace sw {

void RectTransform::registerType(TypeRegistry& registry) {
    registry.add<RectTransform>("RectTransform")
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_);
}

} // namespace sw
