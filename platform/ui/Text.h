#pragma once

#include "platform/Component.h"
#include "platform/EnumField.h"
#include "platform/render/Color.h"

#include <string>

namespace sw {

class TypeRegistry;

// Where a text's lines stand across its rectangle.
enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr const char* kind = "text alignment";
    static constexpr const char* names[] = {"Left", "Center", "Right"};
};

// A line of text on a screen: the clock, the cash, a mission's objective.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // The height of a line in canvas units; never below 1, whatever was written.
    float fontSize() const { return fontSize_ < 1.0f ? 1.0f : fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

    static void registerType(TypeRegistry& registry);

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 24.0f;
    TextAlignment alignment_ = TextAlignment::Center;
};

} // namespace sw
