/*
 * Checks how CWindTriangle turns entered speeds and angles into three whole-number corners, picks
 * one of four scales for them and reads lengths and angles back. A length of 100 units is one
 * knot: boat to speed point is the vessel's way, drawn straight up, boat to wind point the
 * apparent wind, and speed point to wind point the true wind. The build tests fill a triangle
 * through Entered and call BuildTriangle, then the two Recalc methods where derived values are
 * wanted; SolveEntered is expected to give the same results in one call. The SetScale, FitsScale
 * and FitsBox tests mostly place the corners by hand, so that each limit is met exactly.
 */
#include "WindTriangle.h"

#include "../NumberName.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

// As the form read leaves the model before "Compute True Wind" builds.
CWindTriangle Entered(double appAngle, double appSpeed, double boatSpeed, int side)
{
    CWindTriangle t;
    t.m_appAngle = appAngle;
    // Knots become hundredths of a knot here, still as a double, so any fraction left over is for
    // BuildTriangle to round or cut.
    t.m_appLen = appSpeed * 100;
    t.m_speedLen = boatSpeed * 100;
    t.m_side = side;
    return t;
}

struct BuildCase
{
    const char* name;
    double appAngle, appSpeed, boatSpeed;
    int side;
    // Expected corners after the shift to the margin, with y growing upwards from the bottom of
    // the box.
    SCornerPoint boat, speed, wind;
    int scale;
};

class BuildTriangleTest : public testing::TestWithParam<BuildCase>
{
};

TEST_P(BuildTriangleTest, CornersAndScale)
{
    const BuildCase& c = GetParam();
    CWindTriangle t = Entered(c.appAngle, c.appSpeed, c.boatSpeed, c.side);
    EXPECT_TRUE(t.BuildTriangle());
    EXPECT_EQ(t.m_ptBoat, c.boat);
    EXPECT_EQ(t.m_ptSpeed, c.speed);
    EXPECT_EQ(t.m_ptWind, c.wind);
    EXPECT_EQ(t.m_scale, c.scale);
    // The box grows by 1100 units, eleven knots, with each scale index, so index 1 gives 2200.
    EXPECT_EQ(t.m_extent, 1100 * (c.scale + 1));
    EXPECT_TRUE(t.FitsBox());
}

// In the starboard case 920 units at 49 degrees give 694 across and 604 up, so a boat at 280, 220
// has its wind point at 974, 824. To port the wind point is the leftmost corner and takes the
// margin of 280, which puts the boat at 974. Dead astern, -1000 plus 0.5 is cut to -999, so the
// boat stands at 1219 to keep the wind point at 220. A speed of 0.29 times 100 falls just under 29
// in floating point and is cut to 28, hence 248.
INSTANTIATE_TEST_SUITE_P(Examples, BuildTriangleTest,
    testing::Values(
        BuildCase {"Starboard", 49, 9.2, 9.0, 1, {280, 220}, {280, 1120}, {974, 824}, 1},
        BuildCase {"Port", 49, 9.2, 9.0, 0, {974, 220}, {974, 1120}, {280, 824}, 1},
        // Neither side marked builds on the port side.
        BuildCase {"NoSide", 49, 9.2, 9.0, -1, {974, 220}, {974, 1120}, {280, 824}, 1},
        BuildCase {"CentreLine", 49, 9.2, 9.0, 2, {974, 220}, {974, 1120}, {280, 824}, 1},
        // dy is -650, not -651: adding 0.5 rounds only non-negative products.
        BuildCase {"AbaftTheBeam", 135, 9.2, 9.0, 1, {280, 870}, {280, 1770}, {931, 220}, 1},
        BuildCase {"DeadAhead", 0, 10, 5, 1, {280, 220}, {280, 720}, {280, 1220}, 1},
        BuildCase {"DeadAstern", 180, 10, 5, 0, {280, 1219}, {280, 1719}, {280, 220}, 1},
        BuildCase {"TruncatedSpeed", 90, 1, 0.29, 1, {140, 220}, {140, 248}, {240, 220}, 0},
        BuildCase {"AtRest", 90, 1, 0, 1, {140, 220}, {140, 220}, {240, 220}, 0}),
    [](const testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

struct ScaleCase
{
    double boatSpeed;
    int scale;
};

class ScaleChoiceTest : public testing::TestWithParam<ScaleCase>
{
};

// A one-knot beam wind keeps C small, so the speed point alone decides the scale.
TEST_P(ScaleChoiceTest, SmallestScaleThatFits)
{
    CWindTriangle t = Entered(90, 1, GetParam().boatSpeed, 1);
    t.BuildTriangle();
    EXPECT_EQ(t.m_scale, GetParam().scale) << "vessel speed " << GetParam().boatSpeed;
    // With the wind to starboard the boat is the leftmost corner, so its x is the margin itself,
    // 140 units per step of scale.
    EXPECT_EQ(t.m_ptBoat.x, 140 * (GetParam().scale + 1));
}

// The speed point stands 220 above the bottom, so 6.79 knots reach 899 and 6.80 reach 900, the
// first limit. In the same way 17.55 reaches 1975 and 30.55 reaches 3275, and each of these
// already needs the next scale.
INSTANTIATE_TEST_SUITE_P(LimitStraddles, ScaleChoiceTest,
    testing::Values(ScaleCase {6.79, 0}, ScaleCase {6.80, 1}, ScaleCase {17.54, 1},
        ScaleCase {17.55, 2}, ScaleCase {30.54, 2}, ScaleCase {30.55, 3}, ScaleCase {40, 3}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return NumberName(info.param.boatSpeed); });

struct WidthCase
{
    const char* name;
    double appSpeed;
    int scale;
    int windX;
    bool fitsBox;
};

class ScaleWidthTest : public testing::TestWithParam<WidthCase>
{
};

// A beam wind from dead abeam makes the triangle as wide as the apparent wind is long: moved to
// the margin of a scale it must still end inside that scale's box.
TEST_P(ScaleWidthTest, PlacedTriangleEndsInsideTheBox)
{
    CWindTriangle t = Entered(90, GetParam().appSpeed, 5, 1);
    // The vessel's 5 knots reach only 720 in height, so the width alone drives the choice of
    // scale.
    t.BuildTriangle();
    EXPECT_EQ(t.m_scale, GetParam().scale) << "apparent wind " << GetParam().appSpeed;
    EXPECT_EQ(t.m_ptWind.x, GetParam().windX) << "apparent wind " << GetParam().appSpeed;
    EXPECT_EQ(t.FitsBox(), GetParam().fitsBox) << "apparent wind " << GetParam().appSpeed;
}

INSTANTIATE_TEST_SUITE_P(BoxEdges, ScaleWidthTest,
    // 2880 units wide ends on the 30-knot box's edge at 420 + 2880 = 3300, one more is past it.
    testing::Values(WidthCase {"OnThe30KnotEdge", 28.80, 2, 3300, true},
        WidthCase {"PastThe30KnotEdge", 28.81, 3, 3441, true},
        // Within the 30-knot limit of 3275 before the shift, yet wider than that box.
        WidthCase {"Within30KnotLimitsWiderThanItsBox", 31.9, 3, 3750, true},
        // On the 40-knot box's edge, and past it: no scale fits, the largest is taken.
        WidthCase {"OnThe40KnotEdge", 38.40, 3, 4400, true},
        WidthCase {"PastThe40KnotEdge", 38.41, 3, 4401, false}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST(BuildTriangleEdgeTest, WorkedExampleReadsBack)
{
    CWindTriangle t = Entered(49, 9.2, 9.0, 1);
    t.BuildTriangle();
    t.RecalcLengths();
    t.RecalcTrueAngle();
    // Lengths come from the rounded corners, not the entered speeds: 694 across and 604 up give
    // 920.03 where 920 was entered. The true wind runs 694 across and 296 down from the speed
    // point, which gives 754.49 at 113.1 degrees. These are exact comparisons, so even a change in
    // the last bits of the arithmetic shows.
    EXPECT_EQ(t.m_trueLen, 754.4879058010141);
    EXPECT_EQ(t.m_appLen, 920.0282604355151);
    EXPECT_EQ(t.m_trueAngle, 113.09897194459778);
    EXPECT_EQ(t.m_appAngle, 49);
}

TEST(BuildTriangleEdgeTest, WindTooStrongForEveryScaleTakesTheLargest)
{
    // C.y of 4300 reaches the 40-knot limit but still lies in that box.
    CWindTriangle t = Entered(0, 40.8, 5, 1);
    // Scale and extent start at other values to show that the build sets both even when no scale
    // fits.
    t.m_scale = 2;
    t.m_extent = 3300;
    t.BuildTriangle();
    EXPECT_EQ(t.m_ptWind.y, 4300);
    EXPECT_EQ(t.m_scale, 3);
    EXPECT_EQ(t.m_extent, 4400);
    EXPECT_EQ(t.m_ptBoat.x, 560) << "shifted for the largest scale";
    EXPECT_TRUE(t.FitsBox());

    CWindTriangle fits = Entered(0, 40.7, 5, 1);
    fits.BuildTriangle();
    // Ten units below the limit of 4300 the largest scale is chosen because it fits, not as the
    // fallback.
    EXPECT_EQ(fits.m_ptWind.y, 4290);
    EXPECT_EQ(fits.m_scale, 3);

    // Vessel 6, apparent 56 at 49: the wind point lies beyond the box's right edge.
    CWindTriangle large = Entered(49, 56, 6, 1);
    large.BuildTriangle();
    EXPECT_EQ(large.m_scale, 3);
    EXPECT_EQ(large.m_ptBoat.x, 560);
    EXPECT_GT(large.m_ptWind.x, 4400);
    EXPECT_FALSE(large.FitsBox());
}

TEST(BuildTriangleEdgeTest, NonFiniteAngleBuildsWindPointOnBoat)
{
    for (double angle : {std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        CWindTriangle t = Entered(angle, 9.2, 5, 1);
        t.BuildTriangle();
        // A NaN or infinite angle must add no offset to the wind point. The vessel's 500 units are
        // still drawn, from 220 to 720, and the smallest scale holds them.
        EXPECT_EQ(t.m_ptWind, t.m_ptBoat) << angle;
        EXPECT_EQ(t.m_ptSpeed, (SCornerPoint {140, 720})) << angle;
        EXPECT_EQ(t.m_scale, 0) << angle;
    }
}

TEST(BuildTriangleEdgeTest, VesselAtRestGivesApparentWindAsTrueWind)
{
    CWindTriangle t = Entered(45, 10, 0, 1);
    t.m_heading = 100;
    t.BuildTriangle();
    t.RecalcLengths();
    t.RecalcTrueAngle();
    EXPECT_EQ(t.m_ptSpeed, t.m_ptBoat);
    // With speed point and boat on the same spot, both winds are measured between the same two
    // corners, so the lengths match exactly.
    EXPECT_EQ(t.m_trueLen, t.m_appLen);
    // The offsets of 707.1 are rounded to 707 each; the tolerance leaves room for such rounding in
    // the angle.
    EXPECT_NEAR(t.m_trueAngle, 45, 0.05);
    EXPECT_EQ(t.m_trueDir, 100 + t.m_trueAngle);
}

TEST(SetScaleTest, LargerScaleMovesTriangleToItsMargin)
{
    CWindTriangle t = Entered(49, 9.2, 9.0, 1);
    t.BuildTriangle();
    t.SetScale(3);
    EXPECT_EQ(t.m_extent, 4400);
    EXPECT_EQ(t.m_scale, 3);
    // The whole triangle moves right by 280, from the margin of scale 1 to that of scale 3, and
    // its heights stay as they were.
    EXPECT_EQ(t.m_ptBoat, (SCornerPoint {560, 220}));
    EXPECT_EQ(t.m_ptWind, (SCornerPoint {1254, 824}));

    t.BuildTriangle();
    EXPECT_EQ(t.m_scale, 1) << "a new build returns to the smallest scale that fits";
}

TEST(SetScaleTest, ShiftMovesLeftWhenTriangleIsFarRight)
{
    CWindTriangle t;
    t.m_ptBoat = {3000, 600};
    t.m_ptSpeed = {3000, 900};
    t.m_ptWind = {2500, 700};
    t.SetScale(0);
    // The wind point is the leftmost corner, so it goes to the margin: all three move left by
    // 2360, which takes the boat from 3000 to 640.
    EXPECT_EQ(t.m_ptWind.x, 140);
    EXPECT_EQ(t.m_ptBoat.x, 640);
    EXPECT_EQ(t.m_ptSpeed, (SCornerPoint {640, 900}));
}

struct ScaleIndexCase
{
    int scale;
    int extent;
    int margin;
};

class ScaleIndexTest : public testing::TestWithParam<ScaleIndexCase>
{
};

// Any index sets extent and margin, saturating rather than overflowing.
TEST_P(ScaleIndexTest, ExtentAndMarginOfIndex)
{
    const ScaleIndexCase& c = GetParam();
    CWindTriangle t;
    // Extent is 1100 and margin 140 times the index plus one, so -1 gives zero for both. For
    // INT_MAX and INT_MIN the products lie outside the range of int and are held at its ends.
    t.SetScale(c.scale);
    EXPECT_EQ(t.m_scale, c.scale);
    EXPECT_EQ(t.m_extent, c.extent) << "scale " << c.scale;
    EXPECT_EQ(t.m_ptBoat.x, c.margin) << "scale " << c.scale;
    EXPECT_EQ(t.m_ptBoat.x, t.m_ptSpeed.x);
}

INSTANTIATE_TEST_SUITE_P(Indices, ScaleIndexTest,
    testing::Values(ScaleIndexCase {0, 1100, 140}, ScaleIndexCase {3, 4400, 560},
        // No scale radio marked.
        ScaleIndexCase {-1, 0, 0}, ScaleIndexCase {INT_MAX, INT_MAX, INT_MAX},
        ScaleIndexCase {INT_MIN, INT_MIN, INT_MIN}),
    [](const testing::TestParamInfo<ScaleIndexCase>& info) {
        // Test names in googletest may not hold a minus sign or a decimal point, so a number
        // cannot serve as a name as it stands.
        return NumberName(info.param.scale);
    });

TEST(FitsScaleTest, LimitIsExclusive)
{
    CWindTriangle t;
    t.m_ptBoat = {280, 220};
    // One unit under the limit of 1975 for scale 1; reaching the limit itself already counts as
    // too large.
    t.m_ptSpeed = {280, 1974};
    t.m_ptWind = {500, 300};
    EXPECT_TRUE(t.FitsScale(1));
    t.m_ptSpeed.y = 1975;
    EXPECT_FALSE(t.FitsScale(1));
    t.m_ptWind.x = 900;
    EXPECT_FALSE(t.FitsScale(0));
}

TEST(FitsScaleTest, WidthAtTheMarginMustFitTheBox)
{
    // Far right of the 30-knot limit's reach: 3240 units wide, placed at 420, ends at 3660.
    CWindTriangle t;
    t.m_ptBoat = {30, 220};
    t.m_ptSpeed = {30, 720};
    t.m_ptWind = {3270, 220};
    // The wind point at 3270 is still under the limit of 3275, so only the width can rule this
    // scale out. At scale 3 the same width ends at 560 + 3240 = 3800, well within 4400.
    EXPECT_FALSE(t.FitsScale(2));
    EXPECT_TRUE(t.FitsScale(3));
    t.m_ptBoat.x = t.m_ptSpeed.x = 390;
    EXPECT_TRUE(t.FitsScale(2)) << "2880 wide ends on the box edge";
}

struct BoxCase
{
    const char* name;
    SCornerPoint boat, speed, wind;
    bool fits;
};

class FitsBoxTest : public testing::TestWithParam<BoxCase>
{
};

// FitsBox judges the corners where they stand, without moving them to a margin, and takes both 0
// and the extent as inside, unlike the exclusive limits of FitsScale.
TEST_P(FitsBoxTest, EveryCornerWithinTheBoxEdgesIncluded)
{
    CWindTriangle t;
    t.m_ptBoat = GetParam().boat;
    t.m_ptSpeed = GetParam().speed;
    t.m_ptWind = GetParam().wind;
    // A new triangle starts with the extent of scale 1, which the cases rely on for their edges at
    // 2200.
    EXPECT_EQ(t.m_extent, 2200);
    EXPECT_EQ(t.FitsBox(), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Corners, FitsBoxTest,
    testing::Values(BoxCase {"Inside", {600, 600}, {600, 1500}, {1300, 1200}, true},
        BoxCase {"OnTheEdges", {0, 0}, {0, 2200}, {2200, 2200}, true},
        BoxCase {"WindPastRight", {600, 600}, {600, 1500}, {2201, 1200}, false},
        BoxCase {"SpeedPastTop", {600, 600}, {600, 2201}, {1300, 1200}, false},
        BoxCase {"BoatBelowBottom", {600, -1}, {600, 1500}, {1300, 1200}, false},
        BoxCase {"WindPastLeft", {600, 600}, {600, 1500}, {-1, 1200}, false}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(SolveEnteredTest, WorkedExampleFromEnteredValues)
{
    CWindTriangle t;
    // The values are apparent angle, apparent speed, vessel speed, heading and side, with speeds
    // in knots.
    t.SolveEntered({49, 9.2, 9.0, 300, CWindTriangle::kStarboard});
    EXPECT_EQ(t.m_ptBoat, (SCornerPoint {280, 220}));
    EXPECT_EQ(t.m_ptSpeed, (SCornerPoint {280, 1120}));
    EXPECT_EQ(t.m_ptWind, (SCornerPoint {974, 824}));
    EXPECT_EQ(t.m_scale, 1);
    EXPECT_EQ(t.m_trueLen, 754.4879058010141);
    EXPECT_EQ(t.m_appLen, 920.0282604355151);
    EXPECT_EQ(t.m_trueAngle, 113.09897194459778);
    // The entered angle and side stay as entered; the speeds are those of the built corners.
    EXPECT_EQ(t.m_appAngle, 49);
    EXPECT_EQ(t.m_side, CWindTriangle::kStarboard);
    EXPECT_EQ(t.m_heading, 300);
    EXPECT_EQ(t.m_boatSpeed, 9);
    // Read back from the corners as 920.028 / 100, so it differs slightly from the 9.2 entered.
    EXPECT_NEAR(t.m_appSpeed, 9.20028, 1e-5);
    EXPECT_NEAR(t.m_trueSpeed, 7.54488, 1e-5);
    // Heading plus true angle is 413.1, brought back within the circle to 53.1.
    EXPECT_NEAR(t.m_trueDir, 113.09897194459778 + 300 - 360, 1e-9);
}

TEST(SolveEnteredTest, SideAsEnteredEvenOnTheCentreLine)
{
    // Dead ahead puts the wind point on the boat's line; the side stays the one entered.
    CWindTriangle t;
    t.SolveEntered({0, 10, 5, 90, CWindTriangle::kPort});
    EXPECT_EQ(t.m_ptWind.x, t.m_ptBoat.x);
    EXPECT_EQ(t.m_side, CWindTriangle::kPort);
    // The wind point at 1220 lies straight above the speed point at 720, so the true wind is dead
    // ahead too and its direction equals the heading.
    EXPECT_EQ(t.m_trueAngle, 0);
    EXPECT_EQ(t.m_trueDir, 90);
}

} // namespace
