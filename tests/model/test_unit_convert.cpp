/*
 * Checks Globals::UnitConvert between numbered unit codes: each case converts a value from one
 * code to another and compares the result with the physical answer. The parameterised cases allow
 * a few units in the last place. The last test compares exactly, to show that the factors are
 * applied in double and narrowed to float once.
 */
#include "model/Globals.h"

#include <gtest/gtest.h>

namespace
{

struct UnitCase {
    float value;
    int from;
    int to;
    float expected;
};

// Holds no state; each instantiated case reaches the test through GetParam.
class UnitConvertPairs : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitConvertPairs, GivesThePhysicalValue)
{
    const UnitCase c = GetParam();
    EXPECT_FLOAT_EQ(Globals::UnitConvert(c.value, c.from, c.to), c.expected)
        << c.value << " from " << c.from << " to " << c.to;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, UnitConvertPairs,
    ::testing::Values(UnitCase{25.4f, 1, 4, 1.0f}, UnitCase{1.0f, 4, 1, 25.4f},
                      UnitCase{1.0f, 5, 3, 0.3048f}, UnitCase{1.0f, 3, 5, 3.2808399f},
                      UnitCase{1000.0f, 1, 3, 1.0f}, UnitCase{1.0f, 3, 1, 1000.0f},
                      UnitCase{10.0f, 1, 2, 1.0f}, UnitCase{1.0f, 2, 1, 10.0f},
                      UnitCase{100.0f, 2, 3, 1.0f}, UnitCase{1.0f, 3, 2, 100.0f},
                      UnitCase{2.54f, 2, 4, 1.0f}, UnitCase{1.0f, 4, 2, 2.54f},
                      UnitCase{30.48f, 2, 5, 1.0f}, UnitCase{1.0f, 5, 2, 30.48f},
                      UnitCase{304.8f, 1, 5, 1.0f}, UnitCase{1.0f, 5, 1, 304.8f},
                      UnitCase{1.0f, 3, 4, 39.370079f}, UnitCase{1.0f, 4, 3, 0.0254f},
                      UnitCase{36.0f, 4, 5, 3.0f}, UnitCase{3.0f, 5, 4, 36.0f},
                      UnitCase{-2.0f, 4, 1, -50.8f}, UnitCase{0.0f, 5, 3, 0.0f}));

INSTANTIATE_TEST_SUITE_P(Volumes, UnitConvertPairs,
                         ::testing::Values(UnitCase{1.0f, 7, 6, 3.7854118f},
                                           UnitCase{3.7854118f, 6, 7, 1.0f}));

INSTANTIATE_TEST_SUITE_P(SameUnit, UnitConvertPairs,
                         ::testing::Values(UnitCase{1.2345f, 1, 1, 1.2345f},
                                           UnitCase{1.2345f, 2, 2, 1.2345f},
                                           UnitCase{1.2345f, 3, 3, 1.2345f},
                                           UnitCase{1.2345f, 4, 4, 1.2345f},
                                           UnitCase{1.2345f, 5, 5, 1.2345f}));

// Each pair joins a code from the Lengths cases with one from the Volumes cases, and such a pair
// gives 0 instead of a number.
INSTANTIATE_TEST_SUITE_P(LengthWithVolumeIsZero, UnitConvertPairs,
                         ::testing::Values(UnitCase{5.0f, 6, 3, 0.0f}, UnitCase{5.0f, 5, 7, 0.0f},
                                           UnitCase{5.0f, 1, 6, 0.0f}, UnitCase{5.0f, 7, 4, 0.0f}));

} // namespace

// The factors chain through the inch and the foot, computed in double and rounded once.
TEST(UnitConvert, RoundsOnceToSingleAfterDoubleArithmetic)
{
    EXPECT_EQ(Globals::UnitConvert(25.4f, 1, 4), 1.0f);
    // The expected value is built the same way: the product in double, then one narrowing to
    // float.
    EXPECT_EQ(Globals::UnitConvert(1.0f, 5, 3), float(12 * 0.0254));
    EXPECT_EQ(Globals::UnitConvert(1.0f, 3, 5), float(1 / 2.54 * 100 / 12));
    const float litres = Globals::UnitConvert(10.0f, 7, 6);
    EXPECT_EQ(litres, float(10 * 3.7854118));
    // Converting back from code 6 lands exactly on 10.0f, with no drift in the last bit.
    EXPECT_EQ(Globals::UnitConvert(litres, 6, 7), 10.0f);
}
