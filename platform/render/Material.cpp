/*
 * Converts materials to and from scene JSON. read takes the short or the object form and assigns
 * `out` once, at the end, so a failed read leaves it unchanged. write gives the object form, even
 * for a material that was read from a bare name.
 */
#include "platform/render/Material.h"

#include "platform/TypeRegistry.h"

namespace sw {

void FieldCodec<Material>::read(const nlohmann::json& v, Material& out, const RefResolver& refs) {
    if (v.is_string()) {
        // A bare name also resets the tint to white and the offset to its default, whatever `out`
        // held before.
        out = Material(v.get<std::string>());
        return;
    }
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        throw FieldError(
            "expected a material: a name or {\"name\", \"color\", \"mainTextureOffset\"}, found " + v.dump());
    }
    Color color = Color::white();
    Vec2 offset;
    for (const auto& item : v.items()) {
        if (item.key() == "color") {
            FieldCodec<Color>::read(item.value(), color, refs);
        } else if (item.key() == "mainTextureOffset") {
            FieldCodec<Vec2>::read(item.value(), offset, refs);
        } else if (item.key() != "name") {
            // Refusing unknown keys makes a misspelt "colour" an error instead of a silently white
            // material.
            throw FieldError("unknown key \"" + item.key() + "\" in material " + v.dump());
        }
    }
    out = Material(v["name"].get<std::string>(), color, offset);
}

nlohmann::json FieldCodec<Material>::write(const Material& material) {
    return {{"name", material.name()},
            {"color", FieldCodec<Color>::write(material.color())},
            {"mainTextureOffset", FieldCodec<Vec2>::write(material.mainTextureOffset())}};
}

} // namespace sw
