#include "WindTriangle.h"

#include "../NumberName.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

// Counts the redraw requests that a scale change makes.
class CountingTriangle : public CWindTriangle
{
public:
    int invalidations = 0;

protected:
    void InvalidateBox() override { ++invalidations; }
};

// As the form read leaves the model before "Compute True Wind" builds.
CountingTriangle Entered(double appAngle, double appSpeed, double boatSpeed, int side)
{
    CountingTriangle t;
    t.m_appAngle = appAngle;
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
    CCornerPoint boat, speed, wind;
    int scale;
};

class BuildTriangleTest : public testing::TestWithParam<BuildCase>
{
};

TEST_P(BuildTriangleTest, CornersAndScale)
{
    const BuildCase& c = GetParam();
    CountingTriangle t = Entered(c.appAngle, c.appSpeed, c.boatSpeed, c.side);
    EXPECT_TRUE(t.BuildTriangle());
    EXPECT_EQ(t.m_ptBoat, c.boat);
    EXPECT_EQ(t.m_ptSpeed, c.speed);
    EXPECT_EQ(t.m_ptWind, c.wind);
    EXPECT_EQ(t.m_scale, c.scale);
    EXPECT_EQ(t.m_extent, 1100 * (c.scale + 1));
    EXPECT_EQ(t.invalidations, 1);
}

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
    CountingTriangle t = Entered(90, 1, GetParam().boatSpeed, 1);
    t.BuildTriangle();
    EXPECT_EQ(t.m_scale, GetParam().scale) << "vessel speed " << GetParam().boatSpeed;
    EXPECT_EQ(t.m_ptBoat.x, 140 * (GetParam().scale + 1));
}

INSTANTIATE_TEST_SUITE_P(LimitStraddles, ScaleChoiceTest,
    testing::Values(ScaleCase {6.79, 0}, ScaleCase {6.80, 1}, ScaleCase {17.54, 1},
        ScaleCase {17.55, 2}, ScaleCase {30.54, 2}, ScaleCase {30.55, 3}, ScaleCase {40, 3}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return NumberName(info.param.boatSpeed); });

TEST(BuildTriangleEdgeTest, WorkedExampleReadsBack)
{
    CountingTriangle t = Entered(49, 9.2, 9.0, 1);
    t.BuildTriangle();
    t.RecalcLengths();
    t.RecalcTrueAngle();
    EXPECT_EQ(t.m_trueLen, 754.4879058010141);
    EXPECT_EQ(t.m_appLen, 920.0282604355151);
    EXPECT_EQ(t.m_trueAngle, 113.09897194459778);
    EXPECT_EQ(t.m_appAngle, 49);
}

TEST(BuildTriangleEdgeTest, WindTooStrongForEveryScaleKeepsScale)
{
    CountingTriangle t = Entered(0, 40.8, 5, 1);
    t.m_scale = 2;
    t.m_extent = 2200;
    t.BuildTriangle();
    EXPECT_EQ(t.m_ptWind.y, 4300);
    EXPECT_EQ(t.m_scale, 2);
    EXPECT_EQ(t.m_extent, 2200);
    EXPECT_EQ(t.invalidations, 0);
    EXPECT_EQ(t.m_ptBoat.x, 420) << "shifted for the scale it kept";

    CountingTriangle fits = Entered(0, 40.7, 5, 1);
    fits.BuildTriangle();
    EXPECT_EQ(fits.m_ptWind.y, 4290);
    EXPECT_EQ(fits.m_scale, 3);
}

TEST(BuildTriangleEdgeTest, NonFiniteAngleBuildsWindPointOnBoat)
{
    for (double angle : {std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        CountingTriangle t = Entered(angle, 9.2, 5, 1);
        t.BuildTriangle();
        EXPECT_EQ(t.m_ptWind, t.m_ptBoat) << angle;
        EXPECT_EQ(t.m_ptSpeed, (CCornerPoint {140, 720})) << angle;
        EXPECT_EQ(t.m_scale, 0) << angle;
    }
}

TEST(BuildTriangleEdgeTest, VesselAtRestGivesApparentWindAsTrueWind)
{
    CountingTriangle t = Entered(45, 10, 0, 1);
    t.m_heading = 100;
    t.BuildTriangle();
    t.RecalcLengths();
    t.RecalcTrueAngle();
    EXPECT_EQ(t.m_ptSpeed, t.m_ptBoat);
    EXPECT_EQ(t.m_trueLen, t.m_appLen);
    EXPECT_NEAR(t.m_trueAngle, 45, 0.05);
    EXPECT_EQ(t.m_trueDir, 100 + t.m_trueAngle);
}

TEST(SetScaleTest, LargerScaleMovesTriangleToItsMargin)
{
    CountingTriangle t = Entered(49, 9.2, 9.0, 1);
    t.BuildTriangle();
    t.SetScale(3);
    EXPECT_EQ(t.m_extent, 4400);
    EXPECT_EQ(t.m_scale, 3);
    EXPECT_EQ(t.m_ptBoat, (CCornerPoint {560, 220}));
    EXPECT_EQ(t.m_ptWind, (CCornerPoint {1254, 824}));
    EXPECT_EQ(t.invalidations, 2);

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
    EXPECT_EQ(t.m_ptWind.x, 140);
    EXPECT_EQ(t.m_ptBoat.x, 640);
    EXPECT_EQ(t.m_ptSpeed, (CCornerPoint {640, 900}));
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
        return NumberName(info.param.scale);
    });

TEST(FitsScaleTest, LimitIsExclusive)
{
    CWindTriangle t;
    t.m_ptSpeed = {280, 1974};
    t.m_ptWind = {500, 300};
    EXPECT_TRUE(t.FitsScale(1));
    t.m_ptSpeed.y = 1975;
    EXPECT_FALSE(t.FitsScale(1));
    t.m_ptWind.x = 900;
    EXPECT_FALSE(t.FitsScale(0));
}

} // namespace
