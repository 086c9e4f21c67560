#pragma once

#include "platform/Component.h"

#include <string>

namespace sw {

class TypeRegistry;

// A line of text on a screen: the clock, the cash, a mission's objective.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    static void registerType(TypeRegistry& registry);

private:
    std::string text_;
};

} // namespace sw
