#include "engine/picture_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "engine/texture.h"
#include "platform/gpu.h"

namespace bw {
namespace {
// The largest block that the decoder may ask for while it reads one picture, on this thread. A picture
// within its size limit never needs more; a chunk whose length runs past the file, or data that inflates
// past the picture's rows, asks for more and fails as if memory had run out.
thread_local std::size_t allocationLimit = SIZE_MAX;
void* limitedMalloc(std::size_t n) { return n > allocationLimit ? nullptr : std::malloc(n); }
void* limitedRealloc(void* p, std::size_t n) { return n > allocationLimit ? nullptr : std::realloc(p, n); }
}  // namespace
}  // namespace bw

// Static, so that another copy of the decoder elsewhere in a program cannot clash with this one.
#define STB_IMAGE_STATIC
#define STBI_MALLOC(n) bw::limitedMalloc(n)
#define STBI_REALLOC(p, n) bw::limitedRealloc(p, n)
#define STBI_FREE(p) std::free(p)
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

void PixelBuffer::Free::operator()(std::uint8_t* p) const { stbi_image_free(p); }

namespace {
bool isPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Holds the decoder's blocks to `bytes` while it lives.
class LimitAllocations {
public:
    explicit LimitAllocations(std::size_t bytes) : before_(allocationLimit) { allocationLimit = bytes; }
    ~LimitAllocations() { allocationLimit = before_; }
    LimitAllocations(const LimitAllocations&) = delete;
    LimitAllocations& operator=(const LimitAllocations&) = delete;

private:
    std::size_t before_;
};

// The size that a PNG's leading header chunk announces; false when it has none.
bool announcedPngSize(std::span<const std::uint8_t> b, int& width, int& height) {
    if (!isPng(b) || b.size() < 24 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) return false;
    auto be31 = [&](std::size_t at) {
        return static_cast<int>((b[at] & 0x7Fu) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
    };
    width = be31(16);
    height = be31(20);
    return true;
}

// Every Huffman table that the decoder could read, at any marker of the file, holds at most the 256
// codes that its arrays have room for; the decoder itself does not check. Bytes past the end read as 0,
// as the decoder reads them.
bool jpegTablesFit(std::span<const std::uint8_t> b) {
    auto at = [&](std::size_t i) -> unsigned { return i < b.size() ? b[i] : 0u; };
    for (std::size_t p = 0; p + 1 < b.size(); ++p) {
        if (b[p] != 0xFF || b[p + 1] != 0xC4) continue;
        std::size_t i = p + 2;
        long left = long(at(i) << 8 | at(i + 1)) - 2;
        i += 2;
        while (left > 0 && i < b.size()) {
            unsigned codes = 0;
            for (std::size_t k = 1; k <= 16; ++k) codes += at(i + k);
            if (codes > 256) return false;
            i += 17 + codes;
            left -= 17 + long(codes);
        }
    }
    return true;
}

// "not a readable PNG or JPEG", with the decoder's reason when it gave one.
PictureError unreadable() {
    const char* why = stbi_failure_reason();
    return PictureError(why && *why ? fmt::format("not a readable PNG or JPEG ({})", why)
                                    : std::string("not a readable PNG or JPEG"));
}

// Packs RGB bytes into 5:6:5 words in the same buffer; each word is written behind the bytes still to be
// read. The baker's dithering leaves every channel on a 5:6:5 level, so this only drops repeated bits.
void packRgb565(std::uint8_t* rgb, std::size_t pixels) {
    auto* out = reinterpret_cast<std::uint16_t*>(rgb);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = rgb + i * 3;
        out[i] = static_cast<std::uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
    }
}
}  // namespace

PictureFile decodePicture(std::span<const std::uint8_t> bytes, OpaquePng opaque, int maxSide) {
    if (bytes.empty()) throw PictureError("the file is empty");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw PictureError("the file is too large");
    // The decoder leaves its reason from an earlier picture in place when it has none of its own.
    stbi__g_failure_reason = nullptr;
    // The rows of the largest picture allowed, at four channels of 16 bits with a filter byte a row, or
    // twice the file for the decoder's copy of the compressed data.
    const std::size_t side = static_cast<std::size_t>(std::max(maxSide, 1));
    const LimitAllocations limit(std::max(side * (side * 8 + 1), 2 * bytes.size()));
    const bool png = isPng(bytes);
    if (!png && !jpegTablesFit(bytes)) throw PictureError("not a readable PNG or JPEG (bad Huffman table)");
    int w = 0, h = 0, channels = 0;
    // The size is taken from the decoder's own reading of the header, which may skip chunks that a
    // reader of the first bytes would take for it.
    const bool known = stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels);
    // The decoder refuses a header past its own limit without saying why; the size says it.
    if (!known && !announcedPngSize(bytes, w, h)) throw unreadable();
    if (w > maxSide || h > maxSide)
        throw PictureError(fmt::format("{}x{} pixels is larger than {} a side", w, h, maxSide));
    if (!known) throw unreadable();
    const PixelFormat format = png && channels == 2                                  ? PixelFormat::GreyAlpha
                               : png && channels == 3 && opaque == OpaquePng::Rgb565 ? PixelFormat::Rgb565
                                                                                     : PixelFormat::Rgba8;
    const int wanted = format == PixelFormat::GreyAlpha ? 2 : format == PixelFormat::Rgb565 ? 3 : 4;
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, wanted);
    if (!decoded) {
        const char* why = stbi_failure_reason();
        if (why && std::string_view(why) == "outofmem")
            throw PictureError("the picture needs more memory than its size allows");
        throw unreadable();
    }

    const std::size_t n = static_cast<std::size_t>(w) * h;
    if (format == PixelFormat::Rgb565) {
        packRgb565(decoded, n);
        // Gives the last third of the buffer back.
        void* shrunk = realloc(decoded, n * 2);
        return {w, h, PixelBuffer(shrunk ? shrunk : decoded, n * 2), format};
    }
    const std::size_t stride = static_cast<std::size_t>(wanted);
    for (std::size_t i = 0; i < n * stride; i += stride) {
        unsigned a = decoded[i + stride - 1];
        if (a == 255) continue;
        for (std::size_t c = 0; c + 1 < stride; ++c)
            decoded[i + c] = static_cast<std::uint8_t>((decoded[i + c] * a + 127) / 255);
    }
    return {w, h, PixelBuffer(decoded, n * stride), format};
}

std::shared_ptr<GpuPicture> uploadPicture(platform::Gpu& gpu, const PictureFile& picture) {
    std::uint32_t id = 0;
    switch (picture.format) {
        case PixelFormat::Rgba8:
            id = gpu.createTexture(picture.width, picture.height, picture.pixels.data());
            break;
        case PixelFormat::Rgb565:
            id = gpu.createOpaqueTexture(picture.width, picture.height,
                                         reinterpret_cast<const std::uint16_t*>(picture.pixels.data()));
            break;
        case PixelFormat::GreyAlpha:
            id = gpu.createMaskTexture(picture.width, picture.height, picture.pixels.data());
            break;
    }
    if (!id)
        throw PictureError(
            fmt::format("the graphics device refused a {}x{} texture", picture.width, picture.height));
    return std::make_shared<GpuPicture>(&gpu, id, picture.width, picture.height);
}

}  // namespace bw
