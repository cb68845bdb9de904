#include "Estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::infinity();

struct AgreementCase
{
    const char* name;
    std::vector<SEstimate> days;
    std::size_t counted;
    // Worked out by hand: sqrt(chi-squared about the weighted mean / (days - 1)).
    double spreadRatio;
    bool agree;
};

void PrintTo(const AgreementCase& c, std::ostream* out)
{
    *out << c.name;
}

class DaysAgreementTest : public testing::TestWithParam<AgreementCase>
{
};

TEST_P(DaysAgreementTest, SpreadAgainstTheErrors)
{
    const AgreementCase& c = GetParam();
    const SDaysAgreement agreement = AgreementOf(c.days);
    EXPECT_EQ(agreement.days, c.counted);
    EXPECT_NEAR(agreement.spreadRatio, c.spreadRatio, 1e-3);
    EXPECT_EQ(agreement.agree, c.agree);
    // The error of the whole grows by the spread, never shrinks.
    const SEstimate whole {2, 0.5};
    EXPECT_NEAR(Inflated(whole, agreement).error, 0.5 * std::max(1.0, c.spreadRatio), 1e-3);
    EXPECT_EQ(Inflated(whole, agreement).value, 2);
}

INSTANTIATE_TEST_SUITE_P(Days, DaysAgreementTest,
    testing::Values(
        // Mean 1.025, chi-squared 2 x 0.025^2 / 0.01 = 0.125.
        AgreementCase {"WithinTheirErrors", {{1, 0.1}, {1.05, 0.1}}, 2, 0.35355, true},
        // Four offsets of one boat from -3.2 to +5.2, each +- 1.5: mean 1, chi-squared
        // (4.2^2 + 1^2 + 1^2 + 4.2^2) / 2.25 = 16.569 on 3 degrees, beyond 11.34.
        AgreementCase {
            "OffsetsOfFourDays", {{-3.2, 1.5}, {0, 1.5}, {2, 1.5}, {5.2, 1.5}}, 4, 2.35010, false},
        // Weighted by 1 / error^2: mean (4 x 1 + 1 x 2) / 5 = 1.2, chi-squared
        // (0.04 / 0.25 + 0.64 / 1) = 0.8.
        AgreementCase {"WeightedByTheirErrors", {{1, 0.5}, {2, 1}}, 2, 0.89443, true},
        // A day whose value is not known does not count; one day alone agrees with itself.
        AgreementCase {"OneDayKnown", {{1, 0.1}, {7, kUnknown}}, 1, 1, true},
        AgreementCase {"NoDays", {}, 0, 1, true}),
    [](const testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

TEST(SymmetricSystemTest, SolvesAndInverts)
{
    // [[4, 2], [2, 3]] x = [2, 1]: x = [0.5, 0]; its inverse [[3, -2], [-2, 4]] / 8.
    const std::vector<double> a {4, 2, 2, 3};
    std::vector<double> x, inverse;
    ASSERT_TRUE(SolveSymmetric(a, x, {2, 1}));
    EXPECT_NEAR(x[0], 0.5, 1e-12);
    EXPECT_NEAR(x[1], 0, 1e-12);
    ASSERT_TRUE(InvertSymmetric(a, 2, inverse));
    const std::vector<double> expected {0.375, -0.25, -0.25, 0.5};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(inverse[i], expected[i], 1e-12) << i;
}

TEST(SymmetricSystemTest, RefusesWhatIsNotPositiveDefinite)
{
    std::vector<double> x, inverse;
    // A value no manoeuvre tells: a row and column of nothing.
    EXPECT_FALSE(SolveSymmetric({1, 0, 0, 0}, x, {1, 0}));
    EXPECT_FALSE(InvertSymmetric({1, 2, 2, 1}, 2, inverse));
    EXPECT_FALSE(SolveSymmetric({1, 0, 0, 1}, x, {1, 0, 0}));
}

// Student's t at 97.5 per cent over the normal's, against the published quantiles: in the
// table and beyond it.
TEST(StudentWideningTest, TheQuantilesOfStudentsT)
{
    EXPECT_TRUE(std::isinf(StudentWidening(1)));
    for (const auto& [blocks, t] : {std::pair {3u, 4.303}, std::pair {10u, 2.262},
             std::pair {31u, 2.042}, std::pair {41u, 2.021}, std::pair {121u, 1.980}})
        EXPECT_NEAR(StudentWidening(blocks) * 1.959964, t, 0.001) << blocks;
}

} // namespace
