#pragma once

#include "platform/Component.h"
#include "platform/render/Color.h"
#include "platform/UnitFloat.h"

#include <string>

namespace sw {

class TypeRegistry;

// A picture on a screen; as a bar (timer, park, damage) it shows the part given by its fill amount.
class Image : public Component {
public:
    // Always within 0..1: a write past either end lands exactly on it.
    float fillAmount() const { return fillAmount_.get(); }
    void setFillAmount(float amount) { fillAmount_.set(amount); }
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    static void registerType(TypeRegistry& registry);

private:
    UnitFloat fillAmount_{1.0f};
    std::string sprite_;
    Color color_ = Color::white();
};

} // namespace sw
