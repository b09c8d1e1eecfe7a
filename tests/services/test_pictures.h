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

namespace pictures {
inline std::string be32(std::uint32_t v) {
    std::string s;
    for (int shift : {24, 16, 8, 0}) s += char(v >> shift);
    return s;
}
// A chunk; the decoder does not check the CRC.
inline std::string chunk(const char* type, const std::string& data, std::uint32_t length) {
    return be32(length) + type + data + std::string(4, '\0');
}
inline std::string chunk(const char* type, const std::string& data) {
    return chunk(type, data, std::uint32_t(data.size()));
}
inline std::string header(int width, int height, char colour) {
    return chunk("IHDR", be32(width) + be32(height) + std::string{8, colour, 0, 0, 0});
}
}  // namespace pictures

// An RGBA PNG of 8 by 8 pixels whose data inflates to `inflated` zero bytes, far past its rows of 264.
inline std::string inflatingPng(std::size_t inflated) {
    // Deflate's fixed codes, written by hand: a literal 0, then copies of 258 bytes from one back.
    std::string bits;
    std::uint32_t acc = 0;
    int count = 0;
    auto put = [&](std::uint32_t code, int length) {  // Huffman codes go in from their top bit
        for (int i = length - 1; i >= 0; --i) {
            acc |= ((code >> i) & 1u) << count;
            if (++count == 8) bits += char(acc), acc = 0, count = 0;
        }
    };
    put(1, 1);  // the last block
    put(2, 2);  // of fixed codes, its two bits low bit first
    put(0x30, 8);
    std::size_t made = 1;
    for (; made + 258 <= inflated; made += 258) {
        put(0xC5, 8);  // length 258
        put(0, 5);     // distance 1
    }
    put(0, 7);  // end of block
    if (count) bits += char(acc);
    std::uint32_t adler = std::uint32_t(made % 65521) << 16 | 1u;
    std::string zlib = "\x78\x01" + bits + pictures::be32(adler);
    return "\x89PNG\r\n\x1a\n" + pictures::header(8, 8, 6) + pictures::chunk("IDAT", zlib) +
           pictures::chunk("IEND", "");
}

// A PNG of a few bytes whose data chunk claims two gigabytes.
inline std::string pngWithALongChunk() {
    return "\x89PNG\r\n\x1a\n" + pictures::header(8, 8, 6) + pictures::chunk("IDAT", "x", 0x7FFFFFF0u);
}

// A grey PNG of `side` pixels a side that decodes whole, led by the chunk of pictures made for phones:
// the eight bytes after the signature, where a reader of the first bytes looks for the size, then
// announce 1 by 1.
inline std::string phonePng(int side) {
    std::vector<std::uint8_t> rows(std::size_t(side) * (side + 1), 0);  // filter byte 0, black pixels
    int length = 0;
    std::uint8_t* zlib = stbi_zlib_compress(rows.data(), int(rows.size()), &length, 8);
    // These pictures hold bare deflate data: no zlib header or checksum.
    std::string deflate(reinterpret_cast<char*>(zlib) + 2, std::size_t(length - 6));
    STBIW_FREE(zlib);
    using namespace pictures;
    return "\x89PNG\r\n\x1a\n" + chunk("CgBI", be32(1) + be32(1)) + header(side, side, 0) +
           chunk("IDAT", deflate) + chunk("IEND", "");
}

}  // namespace bw::test
