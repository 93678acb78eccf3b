// The build must evaluate expressions exactly as written: no fused
// multiply-add, no reassociation.
#include <gtest/gtest.h>

TEST(FloatEvaluation, MultiplyAndSubtractAreNotFused) {
    volatile double a = 1.0 + 0x1p-27, b = 1.0 - 0x1p-27;
    EXPECT_EQ(a * b - 1.0, 0.0);
}

TEST(FloatEvaluation, AdditionIsNotReassociated) {
    volatile double big = 1e16, one = 1.0;
    EXPECT_EQ((big + one) - big, 0.0);
}
