#pragma once

#include <filesystem>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace sw {

// The widgets' typeface baked at a few pixel sizes into ImGui's atlas, so a text of any size draws from the
// nearest bake at or above it and stays sharp. Without the font file it falls back to ImGui's own font.
class FontSet {
public:
    // Call before ImGui's renderer builds the atlas.
    void load(ImFontAtlas& atlas, const std::filesystem::path& file);

    // The bake to draw a text `pixels` high with.
    ImFont* pick(float pixels) const;

private:
    std::vector<ImFont*> fonts_; // smallest first
};

} // namespace sw
