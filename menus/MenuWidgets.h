#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace sitework {

// Writes to a screen's widgets that the designer may have left unset: an unset widget is skipped.
namespace menu {

inline void setActive(const sw::Ref<sw::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

inline void setText(const sw::Ref<sw::Text>& text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

} // namespace menu

} // namespace sitework
