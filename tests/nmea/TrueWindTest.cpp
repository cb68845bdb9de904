#include "TrueWind.h"
#include "Readings.h"

#include "../NumberName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The model works on whole units of a hundredth of a knot, with pi as 3.14159.
constexpr double kKnotsTolerance = 0.02;
constexpr double kDegreesTolerance = 0.1;

SApparentInput Input(double angle, double knots, double waterKnots)
{
    SApparentInput input;
    input.angle = angle;
    input.knots = knots;
    input.waterKnots = waterKnots;
    return input;
}

// The difference of two angles the shorter way round.
double AngleApart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

class AtRestTest : public testing::TestWithParam<double>
{
};

// With no speed through water the true wind is the apparent wind, on either side.
TEST_P(AtRestTest, TrueWindIsTheApparentWind)
{
    const double angle = GetParam();
    for (const double knots : {10.0, 25.0}) {
        const STrueWind wind = SolveTrueWind(Input(angle, knots, 0));
        EXPECT_NEAR(wind.knots, knots, kKnotsTolerance) << angle;
        EXPECT_LE(AngleApart(wind.ClockwiseAngle(), angle), kDegreesTolerance) << angle;
        const double signedApparent = angle > 180 ? angle - 360 : angle;
        EXPECT_NEAR(wind.SignedAngle(), signedApparent, kDegreesTolerance) << angle;
        EXPECT_EQ(wind.port, angle > 180) << angle;
        EXPECT_GE(wind.angle, 0);
        EXPECT_LE(wind.angle, 180 + kDegreesTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, AtRestTest,
    testing::Values(
        0.0, 1.0, 30.0, 62.4, 90.0, 135.0, 179.0, 180.0, 181.0, 200.0, 270.0, 297.6, 330.0, 359.0),
    [](const testing::TestParamInfo<double>& info) { return NumberName(info.param); });

struct KnownCase
{
    const char* name;
    double angle, knots, waterKnots;
    double trueSigned, trueKnots;
};

void PrintTo(const KnownCase& c, std::ostream* out)
{
    *out << c.name;
}

class KnownTrueWindTest : public testing::TestWithParam<KnownCase>
{
};

TEST_P(KnownTrueWindTest, AngleAndSpeed)
{
    const KnownCase& c = GetParam();
    const STrueWind wind = SolveTrueWind(Input(c.angle, c.knots, c.waterKnots));
    EXPECT_NEAR(wind.knots, c.trueKnots, kKnotsTolerance);
    EXPECT_NEAR(wind.SignedAngle(), c.trueSigned, kDegreesTolerance);
    EXPECT_LE(AngleApart(wind.ClockwiseAngle(), c.trueSigned), kDegreesTolerance);
}

// Worked by hand with the boat moving along +y: the apparent wind vector minus the boat's
// velocity is the true wind.
const KnownCase kKnownCases[] = {
    // 10 kn from ahead while making 5 kn: 5 kn of it is the boat's own.
    {"DeadAhead", 0, 10, 5, 0, 5},
    // (10, 0) - (0, 10) = (10, -10): 14.14 kn from 135 degrees.
    {"BeamStarboard", 90, 10, 10, 135, 10 * std::sqrt(2.0)},
    {"BeamPort", 270, 10, 10, -135, 10 * std::sqrt(2.0)},
    // From astern, the boat's speed adds to it.
    {"DeadAstern", 180, 5, 5, 180, 10},
    // No apparent wind at all: the true wind blows as fast as the boat, from astern.
    {"NoApparentWind", 0, 0, 5, 180, 5},
    // 60 degrees at 10 kn with 10 kn through water: an equilateral triangle, 10 kn from 120.
    {"Equilateral", 60, 10, 10, 120, 10},
    {"EquilateralPort", 300, 10, 10, -120, 10},
};

INSTANTIATE_TEST_SUITE_P(Cases, KnownTrueWindTest, testing::ValuesIn(kKnownCases),
    [](const testing::TestParamInfo<KnownCase>& info) { return std::string(info.param.name); });

TEST(TrueWindTest, PortMirrorsStarboard)
{
    for (double angle = 5; angle < 180; angle += 17.5) {
        for (const double water : {0.0, 3.0, 7.5, 20.0}) {
            const STrueWind starboard = SolveTrueWind(Input(angle, 12, water));
            const STrueWind port = SolveTrueWind(Input(360 - angle, 12, water));
            EXPECT_FALSE(starboard.port);
            EXPECT_TRUE(port.port);
            EXPECT_NEAR(port.knots, starboard.knots, 1e-9) << angle << " " << water;
            EXPECT_NEAR(port.SignedAngle(), -starboard.SignedAngle(), 1e-9) << angle;
        }
    }
}

// The true wind lies farther aft than the apparent one, and its speed obeys the triangle
// inequality with the apparent wind and the boat's speed.
TEST(TrueWindTest, TriangleProperties)
{
    for (double angle = 10; angle <= 170; angle += 20) {
        for (const double knots : {6.0, 15.0, 40.0}) {
            for (const double water : {2.0, 5.0, 9.0}) {
                const STrueWind wind = SolveTrueWind(Input(angle, knots, water));
                EXPECT_GE(wind.angle, angle - kDegreesTolerance) << angle << " " << knots;
                EXPECT_LE(wind.angle, 180 + kDegreesTolerance);
                EXPECT_GE(wind.knots, std::fabs(knots - water) - kKnotsTolerance);
                EXPECT_LE(wind.knots, knots + water + kKnotsTolerance);
                EXPECT_EQ(wind.input.angle, angle);
                EXPECT_EQ(wind.input.waterKnots, water);
            }
        }
    }
}

struct DirectionCase
{
    const char* name;
    double angle;
    std::optional<double> headingTrue, headingMagnetic;
    std::optional<double> directionTrue, directionMagnetic;
};

void PrintTo(const DirectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class DirectionTest : public testing::TestWithParam<DirectionCase>
{
protected:
    // The case's apparent wind and headings, with 10 kn through water.
    SApparentInput CaseInput() const
    {
        const DirectionCase& c = GetParam();
        SApparentInput input = Input(c.angle, 10, 10);
        input.headingTrue = c.headingTrue;
        input.headingMagnetic = c.headingMagnetic;
        return input;
    }
};

// With the 135 degree true wind of a 10 kn beam wind at 10 kn: the direction is the heading
// plus 135 on starboard, minus 135 on port, in [0, 360).
TEST_P(DirectionTest, HeadingPlusOrMinusAngle)
{
    const DirectionCase& c = GetParam();
    const STrueWind wind = SolveTrueWind(CaseInput());
    for (const auto& [got, expected] : {std::pair {wind.directionTrue, c.directionTrue},
             std::pair {wind.directionMagnetic, c.directionMagnetic}}) {
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (!expected)
            continue;
        EXPECT_GE(*got, 0);
        EXPECT_LT(*got, 360);
        EXPECT_LE(AngleApart(*got, *expected), kDegreesTolerance) << *got;
    }
}

// The triangle shows the direction of the true heading when there is one, else of the
// magnetic one, and the apparent wind off the bow on its side, as typed into the window.
TEST_P(DirectionTest, TriangleTakesTheTrueHeadingElseTheMagnetic)
{
    const DirectionCase& c = GetParam();
    const CWindTriangle triangle = SolveTriangle(CaseInput());
    EXPECT_EQ(triangle.m_appAngle, c.angle > 180 ? 360 - c.angle : c.angle);
    EXPECT_EQ(triangle.m_side, c.angle > 180 ? CWindTriangle::kPort : CWindTriangle::kStarboard);
    EXPECT_EQ(triangle.m_heading, c.headingTrue.value_or(c.headingMagnetic.value_or(0)));
    EXPECT_NEAR(triangle.m_boatSpeed, 10, kKnotsTolerance);
    EXPECT_NEAR(triangle.m_appSpeed, 10, kKnotsTolerance);
    EXPECT_NEAR(triangle.m_trueSpeed, 10 * std::sqrt(2.0), kKnotsTolerance);
    const std::optional<double> shown = c.headingTrue ? c.directionTrue : c.directionMagnetic;
    if (shown) {
        EXPECT_LE(AngleApart(triangle.m_trueDir, *shown), kDegreesTolerance);
    }
}

const DirectionCase kDirectionCases[] = {
    {"StarboardBoth", 90, 350, 10, 125, 145},
    {"PortBoth", 270, 350, 10, 215, 235},
    {"StarboardTrueOnly", 90, 200, std::nullopt, 335, std::nullopt},
    {"PortMagneticOnly", 270, std::nullopt, 100, std::nullopt, 325},
    {"NoHeading", 90, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"StarboardNorth", 90, 225, 0, 0, 135},
    {"PortFromZero", 270, 0, 135, 225, 0},
};

INSTANTIATE_TEST_SUITE_P(Headings, DirectionTest, testing::ValuesIn(kDirectionCases),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

TEST(TrueWindTest, DirectionFollowsTheSignedAngleForAnyHeading)
{
    for (const double angle : {20.0, 100.0, 250.0, 340.0}) {
        for (double heading = 0; heading < 360; heading += 37.5) {
            SApparentInput input = Input(angle, 14, 6);
            input.headingTrue = heading;
            input.headingMagnetic = std::fmod(heading + 180, 360);
            const STrueWind wind = SolveTrueWind(input);
            ASSERT_TRUE(wind.directionTrue && wind.directionMagnetic);
            EXPECT_GE(*wind.directionTrue, 0);
            EXPECT_LT(*wind.directionTrue, 360);
            EXPECT_LE(AngleApart(*wind.directionTrue, heading + wind.SignedAngle()), 1e-9);
            EXPECT_LE(
                AngleApart(*wind.directionMagnetic, heading + 180 + wind.SignedAngle()), 1e-9);
        }
    }
}

TEST(TrueWindTest, CalmHasNoAngle)
{
    SApparentInput input = Input(0, 0, 0);
    input.headingTrue = 90;
    const STrueWind wind = SolveTrueWind(input);
    EXPECT_TRUE(std::isnan(wind.angle));
    EXPECT_EQ(wind.knots, 0);
}

} // namespace
