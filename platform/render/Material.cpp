/*
 * Turns scene data into materials and back, and derives a surface from a material's name. read
 * takes a bare name or an object; it gathers the values into locals and assigns the material only
 * after the keys have passed, so an error thrown on the way leaves the caller's material as it
 * was. write emits the object form with the surface spelled out.
 */
#include "platform/render/Material.h"

#include "platform/TypeRegistry.h"

#include <algorithm>
#include <optional>

namespace sw {

// The index in the names array is cast to the enum, so the names must stay in the enumerators'
// order: "Sand" is at index 3, which is Surface::Sand. The match is exact, case included, and any
// other name gives None.
Surface Material::surfaceNamed(const std::string& name) {
    const auto& names = EnumNames<Surface>::names;
    const auto* named = std::find(std::begin(names), std::end(names), name);
    return named == std::end(names) ? Surface::None : static_cast<Surface>(named - std::begin(names));
}

void FieldCodec<Material>::read(const nlohmann::json& v, Material& out, const RefResolver& refs) {
    if (v.is_string()) {
        out = Material(v.get<std::string>());
        return;
    }
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        throw FieldError("expected a material: a name or {\"name\", \"color\", \"mainTextureOffset\", "
                         "\"roughness\", \"emission\", \"surface\"}, found " +
                         v.dump());
    }
    Color color = Color::white();
    Vec2 offset;
    float roughness = Material::defaultRoughness;
    Color emission = Color::black();
    // Optional, so that an explicit "None" differs from a missing key: a material named "Sand"
    // keeps the surface its name gave it unless the key is present.
    std::optional<Surface> surface;
    for (const auto& item : v.items()) {
        if (item.key() == "color") {
            FieldCodec<Color>::read(item.value(), color, refs);
        } else if (item.key() == "mainTextureOffset") {
            FieldCodec<Vec2>::read(item.value(), offset, refs);
        } else if (item.key() == "roughness") {
            FieldCodec<float>::read(item.value(), roughness, refs);
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // rejected too.
            if (!(roughness >= 0.0f && roughness <= 1.0f)) {
                throw FieldError("material roughness must lie in 0..1, found " + item.value().dump());
            }
        } else if (item.key() == "emission") {
            FieldCodec<Color>::read(item.value(), emission, refs);
        } else if (item.key() == "surface") {
            Surface named = Surface::None;
            FieldCodec<Surface>::read(item.value(), named, refs);
            surface = named;
        } else if (item.key() != "name") {
            throw FieldError("unknown key \"" + item.key() + "\" in material " + v.dump());
        }
    }
    out = Material(v["name"].get<std::string>(), color, offset);
    out.setRoughness(roughness);
    out.setEmission(emission);
    if (surface) {
        out.setSurface(*surface);
    }
}

nlohmann::json FieldCodec<Material>::write(const Material& material) {
    return {{"name", material.name()},
            {"color", FieldCodec<Color>::write(material.color())},
            {"mainTextureOffset", FieldCodec<Vec2>::write(material.mainTextureOffset())},
            {"roughness", material.roughness()},
            {"emission", FieldCodec<Color>::write(material.emission())},
            {"surface", FieldCodec<Surface>::write(material.surface())}};
}

} // namespace sw
