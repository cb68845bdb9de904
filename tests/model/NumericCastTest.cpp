/*
 * Checks that conversions to int stay defined for input that a plain cast cannot handle: in C++
 * casting NaN or an out-of-range double to int is undefined.
 */
#include "NumericCast.h"

#include "../NumberName.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

struct TruncateCase
{
    double value;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const TruncateCase& c)
{
    return out << c.value << " -> " << c.expected;
}

class TruncateToIntTest : public testing::TestWithParam<TruncateCase>
{
};

TEST_P(TruncateToIntTest, TruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(TruncateToInt(GetParam().value), GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The values around 2147483648 straddle the int range: 2147483647.9 still truncates to INT_MAX,
// while 2147483648.0 has to be saturated. NaN has no nearest limit and gives 0.
INSTANTIATE_TEST_SUITE_P(Values, TruncateToIntTest,
    testing::Values(TruncateCase {28.999999999999996, 28}, TruncateCase {-3.7, -3},
        TruncateCase {-0.9, 0}, TruncateCase {std::numeric_limits<double>::quiet_NaN(), 0},
        TruncateCase {2147483647.9, INT_MAX}, TruncateCase {2147483648.0, INT_MAX},
        TruncateCase {-2147483648.9, INT_MIN}, TruncateCase {-2147483649.0, INT_MIN},
        TruncateCase {1e300, INT_MAX}, TruncateCase {-kInf, INT_MIN}, TruncateCase {kInf, INT_MAX}),
    [](const testing::TestParamInfo<TruncateCase>& info) { return NumberName(info.param.value); });

// Wide integers saturate in the same way, and values within range pass unchanged.
TEST(ClampToIntTest, SaturatesWideValues)
{
    EXPECT_EQ(ClampToInt(5'000'000'000LL), INT_MAX);
    EXPECT_EQ(ClampToInt(-5'000'000'000LL), INT_MIN);
    EXPECT_EQ(ClampToInt(-42), -42);
}

} // namespace
