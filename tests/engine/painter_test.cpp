#include <gtest/gtest.h>

#include "engine/painter.h"
#include "fake_gpu.h"

namespace bw {
namespace {

// The covered area counts each drawn quad on the stage, scaled and clipped, overlaps as often as drawn.
TEST(PainterTest, FilledAreaCountsWhatLiesOnTheStage) {
    test::FakeGpu gpu;
    TextContext text;
    Painter painter(gpu, text);
    const std::uint32_t colours[4] = {0, 0, 0, 0};
    const float alphas[4] = {1, 1, 1, 1};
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

}  // namespace
}  // namespace bw
