/*
 * Reads the drawn back buffer through one shared helper, either whole to be saved as a PNG or a
 * single pixel to be returned. Both callers count rows from the top and turn them into GL's
 * bottom-up rows themselves. They need the GL context current and the frame not yet swapped.
 */
#include "frontend/Screenshot.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <stdexcept>
#include <vector>

namespace sw {

namespace {

// RGBA is the one format every GL, WebGL 2 among them, reads back.
std::vector<unsigned char> readRgba(int x, int y, int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glFinish();
    // Rows follow each other without padding, which the buffer's size and the callers' offsets
    // count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

} // namespace

void writeScreenshot(const std::filesystem::path& file, int width, int height) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::vector<unsigned char> pixels = readRgba(0, 0, width, height);
    // GL counts rows from the bottom, PNG from the top.
    std::vector<unsigned char> flipped(w * h * 3);
    for (std::size_t row = 0; row < h; ++row) {
        // With h = 3, picture row 0 comes from GL row 2.
        const unsigned char* from = pixels.data() + (h - 1 - row) * w * 4;
        unsigned char* to = flipped.data() + row * w * 3;
        for (std::size_t column = 0; column < w; ++column) {
            // Takes three of the four bytes: alpha is dropped.
            std::copy_n(from + column * 4, 3, to + column * 3);
        }
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!stbi_write_png(file.c_str(), width, height, 3, flipped.data(), width * 3)) {
        throw std::runtime_error("cannot write the screenshot " + file.string());
    }
}

std::array<int, 3> readPixel(int x, int y, int height) {
    // In a window 600 high, y = 0 reads GL row 599.
    const std::vector<unsigned char> rgba = readRgba(x, height - 1 - y, 1, 1);
    return {rgba[0], rgba[1], rgba[2]};
}

} // namespace sw
