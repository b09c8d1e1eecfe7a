// Textures: a region of a picture on the GPU, measured in points. A picture baked at two pixels a
// point has scale 2 and reports half its pixel size.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/geometry.h"

namespace bw {

namespace platform {
class Gpu;
}

// One picture on the GPU; freed when the last texture that shows part of it goes.
class GpuPicture {
public:
    GpuPicture(platform::Gpu* gpu, std::uint32_t id, int width, int height)
        : gpu_(gpu), id_(id), w_(width), h_(height) {}
    GpuPicture(const GpuPicture&) = delete;
    GpuPicture& operator=(const GpuPicture&) = delete;
    ~GpuPicture();
    std::uint32_t id() const { return id_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    platform::Gpu* gpu_;
    std::uint32_t id_;
    int w_, h_;
};

class Texture {
public:
    Texture(std::shared_ptr<GpuPicture> picture, Rect pixels, float scale)
        : picture_(std::move(picture)), pixels_(pixels), scale_(scale) {}
    // A whole picture.
    Texture(const std::shared_ptr<GpuPicture>& picture, float scale)
        : Texture(picture, Rect{0, 0, float(picture->width()), float(picture->height())}, scale) {}

    float width() const { return pixels_.width / scale_; }
    float height() const { return pixels_.height / scale_; }
    float scale() const { return scale_; }
    std::uint32_t gpuId() const { return picture_->id(); }
    const std::shared_ptr<GpuPicture>& picture() const { return picture_; }
    // The region of the picture, in its pixels.
    const Rect& pixels() const { return pixels_; }
    // Texture coordinates of the region's corners.
    Rect uv() const {
        return {pixels_.x / picture_->width(), pixels_.y / picture_->height(),
                pixels_.width / picture_->width(), pixels_.height / picture_->height()};
    }

private:
    std::shared_ptr<GpuPicture> picture_;
    Rect pixels_;
    float scale_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace bw
