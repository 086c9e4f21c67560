#include "platform/ui/RectTransform.h"

#include "platform/TypeRegistry.h"

namespace sw {

void RectTransform::registerType(TypeRegistry& registry) {
    registry.add<RectTransform>("RectTransform")
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_);
}

} // namespace sw
