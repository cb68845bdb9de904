// The strip plot's axes at round numbers and its unwrapped directions.
#include "PlotScale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One range to scale. Where low or high falls between multiples of the step, the expected axis
// widens outwards: 107 to 127 in fives becomes 105 to 130.
struct SAxisCase
{
    const char* name;
    double low, high;
    // Counts steps, not ticks: 105 to 130 in fives is five steps but six ticks. The whole turn
    // still expects seven steps of 90 against a limit of 5.
    int most;
    std::vector<double> steps;
    SPlotAxis expected;
};

TEST(PlotScaleTest, AxesAtRoundNumbers)
{
    const SAxisCase cases[] = {
        {"a steady 11 knots", 0, 11.18, 4, DecimalSteps(11.18), {0, 15, 5}},
        // Not 0, 13 and 25.
        {"25 knots", 0, 25, 4, DecimalSteps(25), {0, 30, 10}},
        {"a breeze of 0.3 knots", 0, 0.3, 4, DecimalSteps(0.3), {0, 0.3, 0.1}},
        {"a steady wind from 117", 107, 127, 5, DegreeSteps(), {105, 130, 5}},
        {"a shift of 60 across north", 340, 400, 5, DegreeSteps(), {330, 405, 15}},
        {"a whole turn and more", -10, 500, 5, DegreeSteps(), {-90, 540, 90}},
        {"three hours from 16:40:20", 60020, 70820, 6, ClockSteps(), {57600, 72000, 3600}},
    };
    for (const SAxisCase& c : cases) {
        const SPlotAxis axis = RoundAxis(c.low, c.high, c.most, c.steps);
        // Near, not equal, since 0.1 has no exact binary form.
        EXPECT_NEAR(axis.low, c.expected.low, 1e-9) << c.name;
        EXPECT_NEAR(axis.high, c.expected.high, 1e-9) << c.name;
        EXPECT_NEAR(axis.step, c.expected.step, 1e-9) << c.name;
    }
}

TEST(PlotScaleTest, TicksRunFromLowToHigh)
{
    // Both ends are ticks, and values past 360 stay unwrapped.
    const std::vector<double> ticks = SPlotAxis {330, 405, 15}.Ticks();
    EXPECT_EQ(ticks, (std::vector<double> {330, 345, 360, 375, 390, 405}));
}

TEST(PlotScaleTest, DirectionsGoOnThroughNorth)
{
    // After the gap, 15 continues from 368, the last known value, and becomes 375.
    std::vector<float> veering = {350, 355, 2, 8, NAN, 15, 359, 1};
    UnwrapDegrees(veering);
    const std::vector<float> expected = {350, 355, 362, 368, NAN, 375, 359, 361};
    ASSERT_EQ(veering.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // NaN never equals itself, so the vectors can't be compared whole.
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(veering[i])) << i;
        else
            EXPECT_FLOAT_EQ(veering[i], expected[i]) << i;
    }

    // The instruments' directions on the computed ones' turn, or their own where those are
    // unknown.
    std::vector<float> beside = {3, 358, 10, 20};
    // With nothing beside it, 10 continues from 358 as 370.
    UnwrapBeside(beside, {363, NAN, NAN, 380});
    EXPECT_EQ(beside, (std::vector<float> {363, 358, 370, 380}));
}

} // namespace
