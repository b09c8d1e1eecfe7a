// Collects the quads of one frame into as few draw calls as the bound textures allow.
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
    // Draw calls a frame may spend on keeping texture reads down; past them a batch binds as many
    // textures as the device takes.
    static constexpr int kSplitCalls = 12;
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
    void flush();
    double visibleArea(const Matrix& m, Rect local) const;
    float slotFor(std::uint32_t texture, double area);
    bool worthSplitting(double extraReads) const;
    platform::Gpu& gpu_;
    const TextContext& text_;
    std::vector<platform::Vertex> vertices_;
    std::vector<std::uint32_t> bound_;
    std::shared_ptr<GpuPicture> white_;  // what untextured quads sample
    int drawCalls_ = 0;
    int quads_ = 0;
    double filled_ = 0;
    double batchFilled_ = 0;  // points² of the batch being collected
    float stageWidth_ = 0, stageHeight_ = 0;
};

}  // namespace bw
