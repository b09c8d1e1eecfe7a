/*
 * Writes tightly packed rows of width * 4 bytes through stb_image_write, whose function bodies are
 * compiled into this source file.
 */
#include "png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bw::drive {

std::string writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return "nothing to write";
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        return path + ": cannot be written";
    return {};
}

}  // namespace bw::drive
