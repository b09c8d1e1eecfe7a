#include "engine/painter.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
}

void Painter::begin(float stageWidth, float stageHeight, std::uint32_t clearColour) {
    if (!white_) white_ = std::make_shared<GpuPicture>(&gpu_, gpu_.createTexture(1, 1, kWhite), 1, 1);
    vertices_.clear();
    bound_.clear();
    drawCalls_ = 0;
    quads_ = 0;
    filled_ = 0;
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    gpu_.beginFrame(stageWidth, stageHeight, clearColour);
}

float Painter::slotFor(std::uint32_t texture) {
    auto it = std::find(bound_.begin(), bound_.end(), texture);
    if (it != bound_.end()) return float(it - bound_.begin());
    // The fewer textures a batch binds, the cheaper each of its pixels; while the frame has draw calls
    // to spare, batches bind at most four, and only then up to the bound maximum.
    int most = drawCalls_ + 1 < kNarrowBatchCalls ? kNarrowBatch : platform::Gpu::kMaxBoundTextures;
    if (int(bound_.size()) >= most) flush();
    bound_.push_back(texture);
    return float(bound_.size() - 1);
}

void Painter::drawQuad(const RenderState& state, Rect local, const Texture* texture,
                       const std::uint32_t colours[4], const float alphas[4]) {
    if (state.alpha <= 0) return;
    Rect uv = texture ? texture->uv() : Rect{0, 0, 1, 1};
    float slot = slotFor(texture ? texture->gpuId() : white_->id());
    const Point corners[4] = {{local.x, local.y},
                              {local.right(), local.y},
                              {local.x, local.bottom()},
                              {local.right(), local.bottom()}};
    const Point uvs[4] = {{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}};
    for (int i = 0; i < 4; ++i) {
        Point p = state.matrix.apply(corners[i]);
        float a = alphas[i] * state.alpha;
        std::uint32_t c = colours[i];
        vertices_.push_back({p.x, p.y, uvs[i].x, uvs[i].y, ((c >> 16) & 255) / 255.f * a,
                             ((c >> 8) & 255) / 255.f * a, (c & 255) / 255.f * a, a, state.brightness, slot});
    }
    ++quads_;
    filled_ += visibleArea(state.matrix, local);
}

// The part of the quad on the stage, taken as its bounding box's share that lies on the stage.
double Painter::visibleArea(const Matrix& m, Rect local) const {
    double area = std::abs(double(m.a) * m.d - double(m.b) * m.c) * local.width * local.height;
    Rect box = m.transform(local);
    if (box.width <= 0 || box.height <= 0) return 0;
    double w = std::min<double>(box.right(), stageWidth_) - std::max<double>(box.x, 0);
    double h = std::min<double>(box.bottom(), stageHeight_) - std::max<double>(box.y, 0);
    if (w <= 0 || h <= 0) return 0;
    return area * (w * h) / (double(box.width) * box.height);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    gpu_.drawQuads(vertices_, bound_);
    ++drawCalls_;
    vertices_.clear();
    bound_.clear();
}

void Painter::end() {
    flush();
    gpu_.endFrame();
}

}  // namespace bw
