/*
 * Reads the back buffer into memory, whole for a PNG or as a single pixel, and converts between
 * GL's bottom-up rows and top-down ones. Both functions need a current GL context and must run
 * before the swap, which leaves the back buffer undefined.
 */
#include "frontend/Screenshot.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <stdexcept>
#include <vector>

namespace sw {

void writeScreenshot(const std::filesystem::path& file, int width, int height) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<unsigned char> pixels(w * h * 3);
    glFinish();
    // Packs rows without padding; at GL's default alignment of 4 a 3-pixel row would take 12 bytes
    // instead of 9 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom, PNG from the top.
    std::vector<unsigned char> flipped(pixels.size());
    for (std::size_t row = 0; row < h; ++row) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 3), w * 3,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * w * 3));
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!stbi_write_png(file.c_str(), width, height, 3, flipped.data(), width * 3)) {
        throw std::runtime_error("cannot write the screenshot " + file.string());
    }
}

std::array<int, 3> readPixel(int x, int y, int height) {
    unsigned char rgb[3] = {0, 0, 0};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // With a height of 720, y 0 reads GL row 719.
    glReadPixels(x, height - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

} // namespace sw
