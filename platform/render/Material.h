#pragma once

#include "platform/FieldCodec.h"
#include "platform/Math.h"
#include "platform/render/Color.h"

#include <string>

namespace sw {

// How a surface looks: its name, tint and the offset of its main texture (scrolled to make crawler tracks
// run). In scene data a name, or {"name": ..., "color": [r, g, b], "mainTextureOffset": [x, y]}.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color::white(), Vec2 mainTextureOffset = {})
        : name_(std::move(name))
        , color_(color)
        , mainTextureOffset_(mainTextureOffset) {}

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Vec2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(Vec2 offset) { mainTextureOffset_ = offset; }

    bool operator==(const Material&) const = default;

private:
    std::string name_;
    Color color_ = Color::white();
    Vec2 mainTextureOffset_;
};

template <>
struct FieldCodec<Material> : PlainCopy<Material> {
    static std::string kind() { return "material"; }
    static void read(const nlohmann::json& v, Material& out, const RefResolver& refs);
    static nlohmann::json write(const Material& material);
};

} // namespace sw
