/*
 * Checks what a wind triangle reads back from its three corner points: the side of the wind, the
 * lengths, the apparent and true angles, and the compass direction of the true wind. The corner
 * tests place m_ptBoat, m_ptSpeed and m_ptWind, run ReadBack and compare the results. The
 * direction tests skip the corners and set m_heading, m_side and m_trueAngle, from which
 * ComputeTrueDirection works. Angles and directions are compared exactly, so a mere reordering of
 * the model's floating-point arithmetic can fail them.
 */
#include "WindTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// acos(-1) in degrees with pi taken as 3.14159.
constexpr double kAstern = 180.00015203962414;

// The tests read m_trueDir straight after this, with no further call. It depends on both the side
// and the true angle, so RecalcSide has to come before RecalcTrueAngle.
void ReadBack(CWindTriangle& t)
{
    t.RecalcSide();
    t.RecalcLengths();
    t.RecalcApparentAngle();
    t.RecalcTrueAngle();
}

// Compares exactly, treating two NaNs as equal.
void ExpectSame(double actual, double expected)
{
    // NaN is unequal to itself, so EXPECT_EQ would fail even where NaN is the right answer.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_EQ(actual, expected);
}

// The corners are (600, 600), (600, 1500) and (1300, 1200). The true side spans 700 by 300, so it
// is sqrt(580000) = 761.58 long; the apparent side spans 700 by 600, which gives 921.95.
TEST(ReadBackTest, InitialTriangleGivesTheWorkedExample)
{
    CWindTriangle t;
    ReadBack(t);
    EXPECT_EQ(t.m_speedLen, 900);
    EXPECT_EQ(t.m_trueLen, 761.5773105863908);
    EXPECT_EQ(t.m_appLen, 921.9544457292888);
    EXPECT_EQ(t.m_appAngle, 49.39874708033217);
    EXPECT_EQ(t.m_trueAngle, 113.19868612848794);
    EXPECT_EQ(t.m_trueDir, 113.19868612848794);
    EXPECT_EQ(t.m_side, CWindTriangle::kStarboard);
}

TEST(ReadBackTest, ReadBackCornersGivesEveryShownValue)
{
    CWindTriangle t;
    // 300 + 113.2 = 413.2 passes north, so the direction comes out as 53.2.
    t.m_heading = 300;
    t.ReadBackCorners();
    EXPECT_EQ(t.m_side, CWindTriangle::kStarboard);
    EXPECT_EQ(t.m_appAngle, 49.39874708033217);
    EXPECT_EQ(t.m_trueAngle, 113.19868612848794);
    EXPECT_EQ(t.m_trueDir, 53.19868612848791);
    EXPECT_EQ(t.m_boatSpeed, 9);
    // Speeds are the lengths divided by 100, as 900 gives 9; the tolerance leaves room for
    // rounding in that scaling.
    EXPECT_NEAR(t.m_appSpeed, 9.219544457292888, 1e-14);
    EXPECT_NEAR(t.m_trueSpeed, 7.615773105863908, 1e-14);
}

TEST(ReadBackTest, ConstructionValues)
{
    const CWindTriangle t;
    // The side stays unset until it is calculated, although these corners put the wind to
    // starboard.
    EXPECT_EQ(t.m_side, CWindTriangle::kNoSide);
    EXPECT_EQ(t.m_scale, 1);
    EXPECT_EQ(t.m_extent, 2200);
    EXPECT_EQ(t.m_ptBoat, (SCornerPoint {600, 600}));
    EXPECT_EQ(t.m_ptSpeed, (SCornerPoint {600, 1500}));
    EXPECT_EQ(t.m_ptWind, (SCornerPoint {1300, 1200}));
    EXPECT_EQ(t.m_hullOffsets[0], (SCornerPoint {0, 70}));
    EXPECT_EQ(t.m_hullOffsets[3], (SCornerPoint {-40, -200}));
}

struct CornerCase
{
    const char* name;
    SCornerPoint boat, speed, wind;
    int side;
    double appAngle, trueAngle;
};

class ReadBackCornerTest : public testing::TestWithParam<CornerCase>
{
};

TEST_P(ReadBackCornerTest, AnglesAndSide)
{
    const CornerCase& c = GetParam();
    CWindTriangle t;
    t.m_ptBoat = c.boat;
    t.m_ptSpeed = c.speed;
    t.m_ptWind = c.wind;
    ReadBack(t);
    EXPECT_EQ(t.m_side, c.side);
    ExpectSame(t.m_appAngle, c.appAngle);
    ExpectSame(t.m_trueAngle, c.trueAngle);
}

// On the centre line the side is 2 and an angle is 0 or kAstern; a side of no length has no angle,
// hence NaN. AtRest spans 300 by 400 from both lower corners, so both angles are atan(300 / 400) =
// 36.87.
INSTANTIATE_TEST_SUITE_P(Corners, ReadBackCornerTest,
    testing::Values(CornerCase {"AboveSpeedPoint", {600, 600}, {600, 1500}, {600, 1800}, 2, 0, 0},
        CornerCase {"BetweenBoatAndSpeed", {600, 600}, {600, 1500}, {600, 1000}, 2, 0, kAstern},
        CornerCase {"BelowBoat", {600, 600}, {600, 1500}, {600, 300}, 2, kAstern, kAstern},
        CornerCase {"OnSpeedPoint", {600, 600}, {600, 1500}, {600, 1500}, 2, 0, kNaN},
        CornerCase {"OnBoatPoint", {600, 600}, {600, 1500}, {600, 600}, 2, kNaN, kAstern},
        CornerCase {"PortMirror", {1300, 600}, {1300, 1500}, {600, 1200}, 0, 49.39874708033217,
            113.19868612848794},
        // A boat at rest: the true wind is the apparent wind.
        CornerCase {
            "AtRest", {600, 600}, {600, 600}, {900, 1000}, 1, 36.86992878854057, 36.86992878854057},
        CornerCase {"AtRestInCalm", {600, 600}, {600, 600}, {600, 600}, 2, kNaN, kNaN}),
    [](const testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

struct DirectionCase
{
    const char* name;
    double heading;
    int side;
    double trueAngle;
    double direction;
};

class TrueDirectionTest : public testing::TestWithParam<DirectionCase>
{
};

TEST_P(TrueDirectionTest, ReducedCompassDirection)
{
    const DirectionCase& c = GetParam();
    CWindTriangle t;
    t.m_heading = c.heading;
    t.m_side = c.side;
    t.m_trueAngle = c.trueAngle;
    ExpectSame(t.ComputeTrueDirection(), c.direction);
}

// Sides 1 and 2 add the angle to the heading, 0 and -1 subtract it: 10 - 45 = -35, which becomes
// 325.
INSTANTIATE_TEST_SUITE_P(Directions, TrueDirectionTest,
    testing::Values(DirectionCase {"PortBow", 0, 0, 45, 315},
        DirectionCase {"StarboardBow", 0, 1, 45, 45},
        DirectionCase {"CentreLineAdds", 90, 2, 180, 270},
        DirectionCase {"NoSideSubtracts", 10, -1, 45, 325},
        DirectionCase {"PastNorth", 300, 1, 113.19868612848794, 53.19868612848791},
        DirectionCase {"PortMirrorOfInitial", 0, 0, 113.19868612848794, 246.80131387151206},
        DirectionCase {"FullCircleIsNorth", 360, 1, 0, 0},
        // 360 - 1e-14 rounds to 360 itself and must still come out as north.
        DirectionCase {"TinyNegativeRemainder", 0, 0, 1e-14, 0},
        DirectionCase {"NaNAngle", 100, 1, kNaN, kNaN}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

// The wind now lies to port, so the angle is subtracted: 360 - 113.2 = 246.8.
TEST(ReadBackTest, TrueDirectionFollowsSideAfterRecalc)
{
    CWindTriangle t;
    t.m_ptBoat = {1300, 600};
    t.m_ptSpeed = {1300, 1500};
    t.m_ptWind = {600, 1200};
    t.m_heading = 0;
    ReadBack(t);
    EXPECT_EQ(t.m_trueDir, 246.80131387151206);
}

} // namespace
