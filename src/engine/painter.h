// Collects the quads of one frame and draws them at its end, in the batches that cost the fewest
// texture reads for the draw calls they take.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display_object.h"
#include "engine/text_field.h"
#include "engine/texture.h"
#include "platform/gpu.h"

namespace bw {

class Painter {
public:
    // Draw calls a frame may spend on keeping texture reads down, unless the device's limit on bound
    // textures takes more.
    static constexpr int kMaxCalls = 16;
    // What a draw call is worth in texture reads, as a share of the stage's area read once.
    static constexpr double kCallCost = 0.04;

    Painter(platform::Gpu& gpu, const TextContext& text) : gpu_(gpu), text_(text) {}

    platform::Gpu& gpu() { return gpu_; }
    const TextContext& textContext() const { return text_; }

    void begin(float stageWidth, float stageHeight, std::uint32_t clearColour);
    // A quad of `size` at the local origin; `colours` are the four corners' 0xRRGGBB (top-left,
    // top-right, bottom-left, bottom-right), `texture` nullptr for a plain colour.
    void drawQuad(const RenderState& state, Rect local, const Texture* texture,
                  const std::uint32_t colours[4], const float alphas[4]);
    void end();

    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }
    // The stage area the frame's quads cover on the stage, overlaps counted as often as they are
    // drawn (points²).
    double filledArea() const { return filled_; }

private:
    // Consecutive quads of one texture.
    struct Run {
        std::uint32_t texture = 0;
        double area = 0;  // points² on the stage
        std::size_t firstVertex = 0, vertices = 0;
    };

    double visibleArea(const Matrix& m, Rect local) const;
    // Where each batch ends: one past its last run.
    std::vector<std::size_t> batchEnds() const;
    void draw(const std::vector<std::size_t>& ends);

    platform::Gpu& gpu_;
    const TextContext& text_;
    std::vector<platform::Vertex> vertices_;  // the frame's, drawn at its end
    std::vector<Run> runs_;
    std::vector<platform::Vertex> batch_;
    std::shared_ptr<GpuPicture> white_;  // what untextured quads sample
    int drawCalls_ = 0;
    int quads_ = 0;
    double filled_ = 0;
    float stageWidth_ = 0, stageHeight_ = 0;
};

}  // namespace bw
