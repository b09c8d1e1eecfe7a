// Loose pictures and atlas pages: PNG or JPEG bytes decoded to premultiplied RGBA8 and put on the GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bw {

class GpuPicture;

namespace platform {
class Gpu;
}

struct PictureFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // premultiplied, row by row, top row first
};

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pixels a point that a file name announces: "hero@2x" gives 2; 0 when it has no "@Nx" ending.
// `stem` is the name without folder and extension.
int densitySuffix(std::string_view stem);
// The name without its "@Nx" ending.
std::string_view withoutDensitySuffix(std::string_view stem);

// Throws PictureError with the decoder's reason when the bytes are no PNG or JPEG it can read.
PictureFile decodePicture(std::span<const std::uint8_t> bytes);

// Throws PictureError when the device refuses the texture.
std::shared_ptr<GpuPicture> uploadPicture(platform::Gpu& gpu, const PictureFile& picture);

}  // namespace bw
