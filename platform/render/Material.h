#pragma once

#include "platform/FieldCodec.h"
#include "platform/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Surface.h"

#include <string>

namespace sw {

// How a surface looks: its name, tint, the offset of its main texture (scrolled to make crawler tracks run),
// its roughness (0 a polished lamp glass, 1 dry earth), the light it gives off itself (lamps, markers) and
// the ground it shows. In scene data a name, or {"name": ..., "color": [r, g, b], "mainTextureOffset": [x,
// y], "roughness": r, "emission": [r, g, b], "surface": "Sand"}.
class Material {
public:
    static constexpr float defaultRoughness = 0.7f;

    Material() = default;
    explicit Material(std::string name, Color color = Color::white(), Vec2 mainTextureOffset = {})
        : name_(std::move(name))
        , color_(color)
        , mainTextureOffset_(mainTextureOffset)
        , surface_(surfaceNamed(name_)) {}

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Vec2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(Vec2 offset) { mainTextureOffset_ = offset; }
    float roughness() const { return roughness_; }
    void setRoughness(float roughness) { roughness_ = roughness; }
    Color emission() const { return emission_; }
    void setEmission(Color emission) { emission_ = emission; }
    // A material named like a surface ("Sand", "Concrete") shows it unless the data sets another.
    Surface surface() const { return surface_; }
    void setSurface(Surface surface) { surface_ = surface; }

    bool operator==(const Material&) const = default;

private:
    std::string name_;
    Color color_ = Color::white();
    Vec2 mainTextureOffset_;
    float roughness_ = defaultRoughness;
    Color emission_ = Color::black();
    Surface surface_ = Surface::None;

    static Surface surfaceNamed(const std::string& name);
};

template <>
struct FieldCodec<Material> : PlainCopy<Material> {
    static std::string kind() { return "material"; }
    static void read(const nlohmann::json& v, Material& out, const RefResolver& refs);
    static nlohmann::json write(const Material& material);
};

} // namespace sw
