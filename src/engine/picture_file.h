// Loose pictures and atlas pages: PNG or JPEG bytes decoded to premultiplied RGBA8, to 16-bit RGB565
// for the opaque pictures that the baker has dithered to those levels, or to premultiplied grey and
// alpha for a grey PNG with alpha (the fonts' coverage masks), and put on the GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

namespace bw {

class GpuPicture;

namespace platform {
class Gpu;
}

// Pixels in the buffer that the decoder made, so that a large atlas is never held twice.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(void* data, std::size_t bytes) : data_(static_cast<std::uint8_t*>(data)), bytes_(bytes) {}
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return bytes_; }
    bool empty() const { return bytes_ == 0; }
    std::uint8_t operator[](std::size_t i) const { return data_.get()[i]; }

private:
    struct Free {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t, Free> data_;
    std::size_t bytes_ = 0;
};

enum class PixelFormat {
    Rgba8,      // premultiplied RGBA bytes
    Rgb565,     // native-endian 16-bit words of 5 bits red, 6 green and 5 blue
    GreyAlpha,  // premultiplied pairs of grey and alpha bytes
};

struct PictureFile {
    int width = 0;
    int height = 0;
    // Row by row, top row first.
    PixelBuffer pixels;
    PixelFormat format = PixelFormat::Rgba8;
};

// How a PNG without alpha is decoded. The baker dithers every opaque picture to 5:6:5 levels, so the
// game's own pictures lose nothing in 16 bits; a picture from elsewhere keeps its 8 bits a channel.
enum class OpaquePng { Rgba8, Rgb565 };

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pixels a point that a file name announces: "hero@2x" gives 2; 0 when it has no "@Nx" ending.
// `stem` is the name without folder and extension.
int densitySuffix(std::string_view stem);
// The name without its "@Nx" ending.
std::string_view withoutDensitySuffix(std::string_view stem);

// Pictures larger than this are refused before decoding: no atlas or loose picture of the game comes
// near it, and a damaged header must not ask for gigabytes.
inline constexpr int kMaxDecodedSide = 8192;

// Throws PictureError with the decoder's reason when the bytes are no PNG or JPEG it can read, and
// before any pixel is decoded when the picture, as the decoder reads its header, is wider or taller
// than `maxSide`. The decoder's memory is held to what a picture of that size needs.
PictureFile decodePicture(std::span<const std::uint8_t> bytes, OpaquePng opaque = OpaquePng::Rgba8,
                          int maxSide = kMaxDecodedSide);

// Throws PictureError when the device refuses the texture.
std::shared_ptr<GpuPicture> uploadPicture(platform::Gpu& gpu, const PictureFile& picture);

}  // namespace bw
