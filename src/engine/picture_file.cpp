#include "engine/picture_file.h"

#include <fmt/format.h>

#include <climits>

#include "engine/texture.h"
#include "platform/gpu.h"

// Static, so that another copy of the decoder elsewhere in a program cannot clash with this one.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace bw {

namespace {
// Larger pictures are refused before decoding: no atlas or loose picture of the game comes near it,
// and a damaged header must not ask for gigabytes.
constexpr int kMaxSide = 8192;

// Where "@Nx" starts in `stem`, or npos.
std::size_t densityStart(std::string_view stem) {
    if (stem.size() < 4 || stem.back() != 'x') return std::string_view::npos;
    std::size_t at = stem.rfind('@');
    if (at == std::string_view::npos || at + 2 >= stem.size()) return std::string_view::npos;
    for (std::size_t i = at + 1; i + 1 < stem.size(); ++i)
        if (stem[i] < '0' || stem[i] > '9') return std::string_view::npos;
    return at;
}
}  // namespace

int densitySuffix(std::string_view stem) {
    std::size_t at = densityStart(stem);
    if (at == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = at + 1; i + 1 < stem.size() && n < 1000; ++i) n = n * 10 + (stem[i] - '0');
    return n;
}

std::string_view withoutDensitySuffix(std::string_view stem) {
    return densitySuffix(stem) > 0 ? stem.substr(0, densityStart(stem)) : stem;
}

PictureFile decodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw PictureError("the file is empty");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw PictureError("the file is too large");
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
        (w > kMaxSide || h > kMaxSide))
        throw PictureError(fmt::format("{}x{} pixels is larger than {} a side", w, h, kMaxSide));
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!pixels) throw PictureError(fmt::format("not a readable PNG or JPEG ({})", stbi_failure_reason()));

    PictureFile out{w, h, {}};
    std::size_t n = static_cast<std::size_t>(w) * h * 4;
    out.rgba.assign(pixels.get(), pixels.get() + n);
    for (std::size_t i = 0; i < n; i += 4) {
        unsigned a = out.rgba[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] = static_cast<std::uint8_t>((out.rgba[i + c] * a + 127) / 255);
    }
    return out;
}

std::shared_ptr<GpuPicture> uploadPicture(platform::Gpu& gpu, const PictureFile& picture) {
    std::uint32_t id = gpu.createTexture(picture.width, picture.height, picture.rgba.data());
    if (!id)
        throw PictureError(
            fmt::format("the graphics device refused a {}x{} texture", picture.width, picture.height));
    return std::make_shared<GpuPicture>(&gpu, id, picture.width, picture.height);
}

}  // namespace bw
