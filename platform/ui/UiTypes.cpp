/*
 * Adds the UI component types to the registry the caller passes, each through its own
 * registerType, which keeps a type's fields beside its code. A new widget type needs its include
 * here and its call in registerUiTypes.
 */
#include "platform/ui/UiTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SettingText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimedCalls.h"

namespace sw {

void registerUiTypes(TypeRegistry& registry) {
    Text::registerType(registry);
    Image::registerType(registry);
    Button::registerType(registry);
    Slider::registerType(registry);
    Canvas::registerType(registry);
    RectTransform::registerType(registry);
    TimedCalls::registerType(registry);
    SettingText::registerType(registry);
}

} // namespace sw
