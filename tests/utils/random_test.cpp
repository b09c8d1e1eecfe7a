/*
 * Checks that two generators with one seed stay in step and that their values keep to half-open
 * ranges.
 */
#include "utils/random.h"

#include <gtest/gtest.h>

namespace bw {

TEST(Random, SameSeedSameSequenceAndInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        int k = a.below(7);
        // Drawn only so that b stays in step with a.
        b.below(7);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 7);
    }
    EXPECT_EQ(a.below(0), 0);
}

}  // namespace bw
