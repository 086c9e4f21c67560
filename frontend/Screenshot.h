#pragma once

#include <array>
#include <filesystem>

namespace sw {

// Writes what the window shows now (after the frame is drawn, before it is swapped) as a PNG. Throws when the
// file cannot be written.
void writeScreenshot(const std::filesystem::path& file, int width, int height);
// One pixel of what the window shows now, counted from the top left: red, green, blue 0..255.
std::array<int, 3> readPixel(int x, int y, int height);

} // namespace sw
