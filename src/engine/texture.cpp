/*
 * Frees the GPU texture with its picture, skipping null ids.
 */
#include "engine/texture.h"

#include "platform/gpu.h"

namespace bw {

GpuPicture::~GpuPicture() {
    if (gpu_ && id_) gpu_->destroyTexture(id_);
}

}  // namespace bw
