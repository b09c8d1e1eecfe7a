// Real PNG bytes for the feed's pictures: pictures that decode, and ones whose header lies.
#pragma once

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <string>
#include <vector>

namespace bw::test {

inline std::string png(int w, int h) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// A PNG of a few bytes whose header announces `side` pixels a side.
inline std::string pngClaiming(int side) {
    std::string p = png(2, 2);
    for (int at : {16, 20}) {
        p[at] = char(side >> 24);
        p[at + 1] = char(side >> 16);
        p[at + 2] = char(side >> 8);
        p[at + 3] = char(side);
    }
    return p;
}

// A grey PNG of `side` pixels a side that decodes whole, led by the chunk of pictures made for phones:
// the eight bytes after the signature, where a reader of the first bytes looks for the size, then
// announce 1 by 1.
inline std::string phonePng(int side) {
    auto chunk = [](const char* type, const std::string& data) {
        std::string c;
        for (int shift : {24, 16, 8, 0}) c += char(data.size() >> shift);
        c += type;
        c += data;
        c += std::string(4, '\0');  // the decoder does not check the CRC
        return c;
    };
    auto be32 = [](int v) {
        std::string s;
        for (int shift : {24, 16, 8, 0}) s += char(v >> shift);
        return s;
    };
    std::vector<std::uint8_t> rows(std::size_t(side) * (side + 1), 0);  // filter byte 0, black pixels
    int length = 0;
    std::uint8_t* zlib = stbi_zlib_compress(rows.data(), int(rows.size()), &length, 8);
    // These pictures hold bare deflate data: no zlib header or checksum.
    std::string deflate(reinterpret_cast<char*>(zlib) + 2, std::size_t(length - 6));
    STBIW_FREE(zlib);
    std::string p = "\x89PNG\r\n\x1a\n";
    p += chunk("CgBI", be32(1) + be32(1));
    p += chunk("IHDR", be32(side) + be32(side) + std::string("\x08\x00\x00\x00\x00", 5));
    p += chunk("IDAT", deflate);
    p += chunk("IEND", "");
    return p;
}

}  // namespace bw::test
