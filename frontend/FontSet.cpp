/*
 * Fills ImGui's atlas with one typeface at several sizes and hands out the bake that suits a
 * wanted size. load() must run before pick(), which relies on the list not being empty.
 */
#include "frontend/FontSet.h"

#include <imgui.h>
#include <iostream>

namespace sw {

namespace {
// Must stay in ascending order, since pick() takes the first that is large enough.
constexpr float bakedPixels[] = {18, 26, 36, 52, 72};
}

void FontSet::load(ImFontAtlas& atlas, const std::filesystem::path& file) {
    fonts_.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        std::cerr << "sitework: no font file " << file << "; the widgets use ImGui's own font\n";
        ImFontConfig config;
        config.SizePixels = 26.0f;
        fonts_.push_back(atlas.AddFontDefault(&config));
        return;
    }
    for (const float pixels : bakedPixels) {
        ImFontConfig config;
        config.OversampleH = 2;
        fonts_.push_back(atlas.AddFontFromFileTTF(file.c_str(), pixels, &config));
    }
}

ImFont* FontSet::pick(float pixels) const {
    for (ImFont* font : fonts_) {
        if (font->FontSize >= pixels) {
            return font;
        }
    }
    // Larger than every bake: the biggest is scaled up. A size of 28 gets the 36 bake, while 100
    // gets 72.
    return fonts_.back();
}

} // namespace sw
