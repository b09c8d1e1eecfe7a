#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw {

namespace {
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
}

void Painter::begin(float stageWidth, float stageHeight, std::uint32_t clearColour) {
    if (!white_) white_ = std::make_shared<GpuPicture>(&gpu_, gpu_.createTexture(1, 1, kWhite), 1, 1);
    vertices_.clear();
    runs_.clear();
    drawCalls_ = 0;
    quads_ = 0;
    filled_ = 0;
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    gpu_.beginFrame(stageWidth, stageHeight, clearColour);
}

void Painter::drawQuad(const RenderState& state, Rect local, const Texture* texture,
                       const std::uint32_t colours[4], const float alphas[4]) {
    if (state.alpha <= 0) return;
    Rect uv = texture ? texture->uv() : Rect{0, 0, 1, 1};
    const double area = visibleArea(state.matrix, local);
    const std::uint32_t id = texture ? texture->gpuId() : white_->id();
    if (runs_.empty() || runs_.back().texture != id) runs_.push_back({id, 0, vertices_.size(), 0});
    runs_.back().area += area;
    runs_.back().vertices += 4;
    const Point corners[4] = {{local.x, local.y},
                              {local.right(), local.y},
                              {local.x, local.bottom()},
                              {local.right(), local.bottom()}};
    const Point uvs[4] = {{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}};
    for (int i = 0; i < 4; ++i) {
        Point p = state.matrix.apply(corners[i]);
        float a = alphas[i] * state.alpha;
        std::uint32_t c = colours[i], t = state.tint;
        auto channel = [&](int shift) { return ((c >> shift) & 255) * ((t >> shift) & 255) / 65025.f * a; };
        // The texture's slot in its batch is set when the batches are known.
        vertices_.push_back(
            {p.x, p.y, uvs[i].x, uvs[i].y, channel(16), channel(8), channel(0), a, state.brightness, 0});
    }
    ++quads_;
    filled_ += area;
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

// A batch costs each of its pixels as many texture reads as the shader for its bound textures takes,
// and a draw call is worth kCallCost of the stage read once: the cheapest split of the frame's runs
// into at most kMaxCalls batches of at most the device's bound textures, found run by run from the
// cheapest splits of what comes before. When the textures alone take more batches, each binds as
// many as it can.
std::vector<std::size_t> Painter::batchEnds() const {
    const std::size_t n = runs_.size(), calls = kMaxCalls;
    const double callCost = kCallCost * double(stageWidth_) * double(stageHeight_);
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // cost[b * (n + 1) + j]: the cheapest split of the first j runs into b batches.
    std::vector<double> cost((calls + 1) * (n + 1), kNone);
    std::vector<std::size_t> from(cost.size(), 0);
    cost[0] = 0;
    std::vector<std::uint32_t> bound;
    for (std::size_t end = 1; end <= n; ++end) {
        bound.clear();
        double area = 0;
        for (std::size_t first = end; first-- > 0;) {
            if (std::find(bound.begin(), bound.end(), runs_[first].texture) == bound.end()) {
                if (int(bound.size()) == platform::Gpu::kMaxBoundTextures) break;
                bound.push_back(runs_[first].texture);
            }
            area += runs_[first].area;
            const double batch = area * gpu_.readsPerPixel(int(bound.size())) + callCost;
            for (std::size_t b = 1; b <= calls; ++b) {
                const double c = cost[(b - 1) * (n + 1) + first] + batch;
                if (c < cost[b * (n + 1) + end]) {
                    cost[b * (n + 1) + end] = c;
                    from[b * (n + 1) + end] = first;
                }
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t b = 1; b <= calls; ++b)
        if (cost[b * (n + 1) + n] < kNone && (best == 0 || cost[b * (n + 1) + n] < cost[best * (n + 1) + n]))
            best = b;
    std::vector<std::size_t> ends;
    if (n == 0) return ends;
    if (best == 0) {
        bound.clear();
        for (std::size_t r = 0; r < n; ++r) {
            if (std::find(bound.begin(), bound.end(), runs_[r].texture) != bound.end()) continue;
            if (int(bound.size()) == platform::Gpu::kMaxBoundTextures) {
                ends.push_back(r);
                bound.clear();
            }
            bound.push_back(runs_[r].texture);
        }
        ends.push_back(n);
        return ends;
    }
    for (std::size_t end = n, b = best; end > 0; --b) {
        ends.push_back(end);
        end = from[b * (n + 1) + end];
    }
    std::reverse(ends.begin(), ends.end());
    return ends;
}

void Painter::draw(const std::vector<std::size_t>& ends) {
    std::size_t first = 0;
    std::vector<std::uint32_t> bound;
    for (std::size_t end : ends) {
        bound.clear();
        batch_.clear();
        for (std::size_t r = first; r < end; ++r) {
            const Run& run = runs_[r];
            auto it = std::find(bound.begin(), bound.end(), run.texture);
            if (it == bound.end()) it = bound.insert(bound.end(), run.texture);
            const float slot = float(it - bound.begin());
            for (std::size_t v = run.firstVertex; v < run.firstVertex + run.vertices; ++v) {
                batch_.push_back(vertices_[v]);
                batch_.back().texture = slot;
            }
        }
        gpu_.drawQuads(batch_, bound);
        ++drawCalls_;
        first = end;
    }
}

void Painter::end() {
    draw(batchEnds());
    gpu_.endFrame();
}

}  // namespace bw
