#include <gtest/gtest.h>

#include "engine/container.h"
#include "engine/painter.h"
#include "fake_gpu.h"

namespace bw {
namespace {

class PainterTest : public ::testing::Test {
protected:
    test::FakeGpu gpu;
    TextContext text;
    Painter painter{gpu, text};
    const std::uint32_t colours[4] = {0, 0, 0, 0};
    const float alphas[4] = {1, 1, 1, 1};
};

// The covered area counts each drawn quad on the stage, scaled and clipped, overlaps as often as drawn.
TEST_F(PainterTest, FilledAreaCountsWhatLiesOnTheStage) {
    auto quad = [&](Matrix m, Rect local, float alpha = 1) {
        RenderState state{.matrix = m, .alpha = alpha};
        painter.drawQuad(state, local, nullptr, colours, alphas);
    };
    painter.begin(100, 100, 0);
    quad({}, {10, 10, 20, 20});                    // 400
    quad({.a = 2, .d = 2}, {0, 0, 10, 10});        // 400 after scaling
    quad({.tx = 90}, {0, 0, 20, 10});              // half off the right edge: 100
    quad({.tx = -50, .ty = -50}, {0, 0, 20, 20});  // wholly off: 0
    quad({}, {0, 0, 100, 100}, 0);                 // transparent, not drawn: 0
    EXPECT_DOUBLE_EQ(painter.filledArea(), 900);
    painter.end();
    painter.begin(100, 100, 0);
    EXPECT_DOUBLE_EQ(painter.filledArea(), 0);
}

// Small quads of many textures share a draw call; a quad covering much of the stage is drawn in a
// batch of its one texture, and so is anything that would make a large batch read a second texture.
// Past the frame's budget of draw calls, batches bind more textures, up to what the device takes.
TEST_F(PainterTest, BatchesKeepLargeQuadsToOneTexture) {
    std::vector<Texture> textures;
    for (int i = 0; i < 20; ++i)
        textures.emplace_back(std::make_shared<GpuPicture>(&gpu, gpu.createTexture(8, 8, nullptr), 8, 8), 1);
    auto quad = [&](int texture, Rect local) {
        painter.drawQuad(RenderState{}, local, &textures[texture], colours, alphas);
    };
    const Rect sky{0, 0, 100, 60}, sprite{0, 0, 5, 5};
    painter.begin(100, 100, 0);
    quad(0, sky);
    quad(1, sprite);  // would make the sky read two textures
    quad(2, sprite);
    quad(3, sprite);
    quad(1, sky);  // already bound, but would read three textures a pixel
    quad(4, sprite);
    painter.end();
    const std::vector<std::vector<std::uint32_t>> expected = {
        {textures[0].gpuId()},
        {textures[1].gpuId(), textures[2].gpuId(), textures[3].gpuId()},
        {textures[1].gpuId()},
        {textures[4].gpuId()}};
    EXPECT_EQ(gpu.batches, expected);
    EXPECT_EQ(painter.drawCalls(), 4);

    // Twenty skies of twenty textures: sixteen draw calls, none of more than the device binds.
    gpu.batches.clear();
    painter.begin(100, 100, 0);
    for (int i = 0; i < 20; ++i) quad(i, sky);
    painter.end();
    ASSERT_EQ(gpu.batches.size(), std::size_t(Painter::kMaxCalls));
    std::size_t bound = 0;
    for (const auto& batch : gpu.batches) {
        EXPECT_LE(batch.size(), std::size_t(platform::Gpu::kMaxBoundTextures));
        bound += batch.size();
    }
    EXPECT_EQ(bound, 20u);
}

// Sprites of many textures take the fewest draw calls the device's limit allows, even past the budget.
TEST_F(PainterTest, TheBoundTexturesLimitTakesPrecedenceOverTheBudget) {
    std::vector<Texture> textures;
    for (int i = 0; i < 160; ++i)
        textures.emplace_back(std::make_shared<GpuPicture>(&gpu, gpu.createTexture(8, 8, nullptr), 8, 8), 1);
    painter.begin(100, 100, 0);
    for (const Texture& t : textures) painter.drawQuad(RenderState{}, {0, 0, 1, 1}, &t, colours, alphas);
    painter.end();
    EXPECT_EQ(gpu.batches.size(), 160u / platform::Gpu::kMaxBoundTextures);
}

// A tint multiplies the colours drawn, and a tinted child of a tinted parent is drawn through both: a
// night light over a layer of actors darkens each actor's own colours, its white flashes included.
TEST_F(PainterTest, TintsMultiplyDownTheTree) {
    Container layer, actor;
    layer.tint = 0x8080FF;
    actor.tint = 0xFF80FF;
    RenderState state = RenderState{}.child(layer).child(actor);
    EXPECT_EQ(state.tint, 0x8040FFu);
    EXPECT_EQ(RenderState{}.child(Container{}).tint, 0xFFFFFFu);

    const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    painter.begin(100, 100, 0);
    painter.drawQuad(state, {0, 0, 10, 10}, nullptr, white, half);
    painter.end();
    ASSERT_EQ(gpu.vertices.size(), 4u);
    const platform::Vertex& v = gpu.vertices[0];
    // Premultiplied: each channel also carries the alpha.
    EXPECT_NEAR(v.r, 0.5f * 128 / 255, 1e-4);
    EXPECT_NEAR(v.g, 0.5f * 64 / 255, 1e-4);
    EXPECT_NEAR(v.b, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(v.a, 0.5f);
}

}  // namespace
}  // namespace bw
