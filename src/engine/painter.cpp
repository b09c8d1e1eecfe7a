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
    batchFilled_ = 0;
    drawCalls_ = 0;
    quads_ = 0;
    filled_ = 0;
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    gpu_.beginFrame(stageWidth, stageHeight, clearColour);
}

// A batch costs each of its pixels as many texture reads as the shader for its bound textures takes,
// so a large quad is not worth drawing in a wide batch, nor a new texture worth binding beside one:
// while the frame has draw calls to spare, the batch is cut wherever that saves more reads than a
// draw call is worth.
float Painter::slotFor(std::uint32_t texture, double area) {
    const int bound = int(bound_.size());
    auto it = std::find(bound_.begin(), bound_.end(), texture);
    if (it != bound_.end()) {
        if (bound > 1 && worthSplitting(area * (gpu_.readsPerPixel(bound) - 1))) {
            flush();
            bound_.push_back(texture);
            return 0;
        }
        return float(it - bound_.begin());
    }
    if (bound >= platform::Gpu::kMaxBoundTextures) {
        flush();
    } else if (bound > 0) {
        const int wider = gpu_.readsPerPixel(bound + 1);
        double extra = batchFilled_ * (wider - gpu_.readsPerPixel(bound)) + area * (wider - 1);
        if (worthSplitting(extra)) flush();
    }
    bound_.push_back(texture);
    return float(bound_.size() - 1);
}

bool Painter::worthSplitting(double extraReads) const {
    return drawCalls_ + 1 < kSplitCalls &&
           extraReads > kCallCost * double(stageWidth_) * double(stageHeight_);
}

void Painter::drawQuad(const RenderState& state, Rect local, const Texture* texture,
                       const std::uint32_t colours[4], const float alphas[4]) {
    if (state.alpha <= 0) return;
    Rect uv = texture ? texture->uv() : Rect{0, 0, 1, 1};
    const double area = visibleArea(state.matrix, local);
    float slot = slotFor(texture ? texture->gpuId() : white_->id(), area);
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
    filled_ += area;
    batchFilled_ += area;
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
    batchFilled_ = 0;
}

void Painter::end() {
    flush();
    gpu_.endFrame();
}

}  // namespace bw
