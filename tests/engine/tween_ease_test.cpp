/*
 * Checks easing curves against a table of one sampled value each, along with their exact end
 * points and the two-way mapping between curve and name.
 */
#include <gtest/gtest.h>

#include "engine/ease.h"

namespace bw {

TEST(Ease, EachCurveStartsAtZeroEndsAtOneAndBendsAsNamed) {
    struct Case {
        Ease ease;
        const char* name;
        double t, expected;
    };
    // The in-out curves are sampled at 0.25 because at 0.5 they give 0.5, just like linear;
    // QuadInOut gives 2 * 0.25 * 0.25 = 0.125. The Back curves leave the 0 to 1 range on purpose.
    const Case cases[] = {
        {Ease::Linear, "linear", 0.5, 0.5},
        {Ease::QuadIn, "easeIn", 0.5, 0.25},
        {Ease::QuadOut, "easeOut", 0.5, 0.75},
        {Ease::QuadInOut, "easeInOut", 0.25, 0.125},
        {Ease::CubicIn, "easeInCubic", 0.5, 0.125},
        {Ease::CubicOut, "easeOutCubic", 0.5, 0.875},
        {Ease::QuintOut, "easeOutQuint", 0.5, 0.96875},
        {Ease::SineIn, "easeInSine", 0.5, 0.2928932},
        {Ease::SineOut, "easeOutSine", 0.5, 0.7071068},
        {Ease::ExpoOut, "easeOutExpo", 0.5, 0.96875},
        {Ease::CircOut, "easeOutCirc", 0.5, 0.8660254},
        {Ease::BackIn, "easeInBack", 0.5, -0.0876975},
        {Ease::BackOut, "easeOutBack", 0.5, 1.0876975},
        {Ease::BackInOut, "easeInOutBack", 0.25, -0.0996818},
        {Ease::ElasticOut, "easeOutElastic", 0.5, 1.015625},
        {Ease::BounceOut, "easeOutBounce", 0.5, 0.765625},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applyEase(c.ease, 0), 0);
        // The match is exact, which the bare formula 1 - 2^(-10t) for ExpoOut would miss, giving
        // about 0.999 at 1.
        EXPECT_EQ(applyEase(c.ease, 1), 1);
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-6);
        EXPECT_EQ(easeName(c.ease), c.name);
        EXPECT_EQ(parseEase(c.name), c.ease);
    }
    EXPECT_EQ(applyEase(Ease::QuadInOut, 0.5), 0.5);
    EXPECT_EQ(applyEase(Ease::BackInOut, 0.5), 0.5);
}

// Names must match in full: a different case or a trailing space is enough to get an empty result.
TEST(Ease, UnknownNamesAreRefused) {
    for (const char* name : {"", "EaseOut", "easeOutWobble", "linear "})
        EXPECT_FALSE(parseEase(name)) << name;
}

}  // namespace bw
