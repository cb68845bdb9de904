/*
 * Checks the conversion of knots to a Beaufort force and to the other speed units. BeaufortForce
 * is tried on both sides of the bounds of its scale, and SpeedInUnit on a few values worked by
 * hand, one of them a Beaufort force.
 */
#include "SpeedUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ForceCase
{
    double knots;
    int force;
};

// Each side of every bound of the WMO scale in knots, and speeds no instrument should give.
constexpr ForceCase kForceCases[] = {
    {0, 0},
    {0.99, 0},
    {1, 1},
    {3.49, 1},
    {3.5, 2},
    {6.49, 2},
    {6.5, 3},
    {10.49, 3},
    {10.5, 4},
    {16.49, 4},
    {16.5, 5},
    {21.49, 5},
    {21.5, 6},
    {27.49, 6},
    {27.5, 7},
    {33.49, 7},
    {33.5, 8},
    {40.49, 8},
    {40.5, 9},
    {47.49, 9},
    {47.5, 10},
    {55.49, 10},
    {55.5, 11},
    {63.49, 11},
    {63.5, 12},
    {150, 12},
    {-4, 0},
    {std::numeric_limits<double>::quiet_NaN(), 0},
    {std::numeric_limits<double>::infinity(), 12},
};

// A bound belongs to the higher force: 3.49 knots is force 1, 3.5 is force 2. Negative and NaN
// speeds must give 0, and infinity 12.
TEST(SpeedUnitsTest, BeaufortForceFollowsTheWmoScaleInKnots)
{
    for (const ForceCase& c : kForceCases)
        EXPECT_EQ(BeaufortForce(c.knots), c.force) << c.knots << " knots";
}

TEST(SpeedUnitsTest, SpeedsInEachUnit)
{
    struct Case
    {
        double knots;
        SpeedUnit unit;
        double expected;
    };
    // 1 knot is 1852 m an hour; 10 knots are 5.144 m/s and 18.52 km/h.
    const Case cases[] = {
        {10, SpeedUnit::kKnots, 10},
        {10, SpeedUnit::kMetresPerSecond, 5.1444444444444},
        {10, SpeedUnit::kKilometresPerHour, 18.52},
        {3600, SpeedUnit::kMetresPerSecond, 1852},
        {22, SpeedUnit::kBeaufort, 6},
        {0, SpeedUnit::kKilometresPerHour, 0},
    };
    // 3600 knots are 3600 * 1852 / 3600 = 1852 m/s; 22 knots lie between 21.5 and 27.5, so force
    // 6.
    for (const Case& c : cases)
        EXPECT_NEAR(SpeedInUnit(c.knots, c.unit), c.expected, 1e-9)
            << c.knots << " knots in unit " << static_cast<int>(c.unit);
}

} // namespace
