// The wind the window shows from a corrected input: the triangle drawn with the reader's true
// wind, and the values beside it or why they are not known.
#include "ReachLog.h"
#include "ShownWind.h"
#include "WindMean.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The true wind of the triangle off the bow: its angle is off the course.
double TriangleTrueOffTheBow(const SShownWind& shown, double leeway)
{
    const CWindTriangle& t = shown.triangle;
    return (t.m_side == CWindTriangle::kPort ? -t.m_trueAngle : t.m_trueAngle) + leeway;
}

// For every wind of the reach: the fields show the reader's wind, the triangle's true wind is
// that wind, and the values beside it are the reader's.
void ExpectTheReadersWind(const SReadingRules& rules, bool table)
{
    const std::vector<SComputedWind> winds = ReachLog::ReaderWinds(ReachLog::Text(), rules);
    ASSERT_EQ(winds.size(), 60u);
    int withLeeway = 0;
    for (std::size_t i = 0; i < winds.size(); ++i) {
        SCOPED_TRACE("wind " + std::to_string(i));
        const SComputedWind& reader = winds[i];
        const STrueWind& wind = reader.wind;
        const SShownWind shown = SolveShownWind(
            wind.input, {reader.heel, reader.track, reader.current}, rules.corrections);
        const double leeway = reader.leeway.value_or(0);
        withLeeway += leeway != 0;
        EXPECT_TRUE(shown.headingKnown);
        EXPECT_TRUE(shown.headingTrue);

        // Without leeway or the table the fields show the triangle's own values, as in typed use.
        ASSERT_EQ(shown.fields.has_value(), table || leeway != 0);
        if (const std::optional<SFieldValues>& fields = shown.fields) {
            EXPECT_EQ(fields->inputs.appAngle, std::fabs(wind.input.SignedAngle()));
            EXPECT_EQ(fields->inputs.side,
                wind.input.SignedAngle() < 0 ? CWindTriangle::kPort : CWindTriangle::kStarboard);
            EXPECT_EQ(fields->inputs.appSpeed, wind.input.knots);
            EXPECT_EQ(fields->inputs.boatSpeed, wind.input.waterKnots);
            EXPECT_EQ(fields->inputs.heading, *wind.input.headingTrue);
            EXPECT_EQ(fields->trueSpeed, wind.knots);
            EXPECT_EQ(fields->trueAngle, wind.angle);
            EXPECT_EQ(fields->trueDirection, *wind.directionTrue);
        }

        // Against the course through the water.
        const CWindTriangle& t = shown.triangle;
        EXPECT_NEAR(t.m_heading, WrapDegrees(*wind.input.headingTrue + leeway), 1e-9);
        EXPECT_NEAR(t.m_boatSpeed, wind.input.waterKnots, 0.005);
        if (table) {
            // Built from the derived apparent wind, to the triangle's hundredths of a knot.
            EXPECT_NEAR(t.m_trueSpeed, wind.knots, 0.01);
            EXPECT_NEAR(DirectionChange(t.m_trueDir, *wind.directionTrue), 0, 0.1);
            EXPECT_NEAR(TriangleTrueOffTheBow(shown, leeway), wind.SignedAngle(), 0.1);
        } else {
            EXPECT_EQ(t.m_trueSpeed, wind.knots);
            EXPECT_EQ(t.m_trueDir, *wind.directionTrue);
            EXPECT_NEAR(TriangleTrueOffTheBow(shown, leeway), wind.SignedAngle(), 1e-9);
        }

        const SNavigation& navigation = shown.navigation;
        EXPECT_EQ(navigation.heel.value, reader.heel);
        EXPECT_EQ(navigation.leeway.value, reader.leeway);
        EXPECT_EQ(navigation.vmg.value, reader.vmg);
        ASSERT_EQ(navigation.groundWind.value.has_value(), reader.groundWind.has_value());
        if (reader.groundWind) {
            EXPECT_EQ(navigation.groundWind.value->knots, reader.groundWind->knots);
            EXPECT_EQ(navigation.groundWind.value->directionTrue, reader.groundWind->directionTrue);
        }
        EXPECT_EQ(navigation.current.value.has_value(), reader.current.has_value());
    }
    // The three winds without a heel have none.
    EXPECT_EQ(withLeeway, 57);
}

TEST(NavigationTest, LeewayTurnsTheTriangleToTheCourse)
{
    SReadingRules rules;
    rules.corrections.leewayCoefficient = 10;
    ExpectTheReadersWind(rules, false);
}

TEST(NavigationTest, TheTableWidensTheTrianglesTrueWind)
{
    ExpectTheReadersWind(ReachLog::BoatRules(), true);
}

// A beam reach in 10 knots of apparent wind at 5 knots on a true heading of 90, with 10 degrees
// of heel and a track over ground from the GPS; each case takes something away.
TEST(NavigationTest, UnknownValuesSayWhy)
{
    const SApparentInput beamReach {90, 10, 5, 90.0, {}};
    const SGroundTrack gps {5, 90.0, {}};
    constexpr Missing kKnown = Missing::kNothing;
    const struct
    {
        const char* name;
        SApparentInput input;
        std::optional<double> heel;
        std::optional<SGroundTrack> track;
        double coefficient;
        Missing heelMissing, leewayMissing, groundMissing, vmgMissing;
    } cases[] = {
        {"everything", beamReach, 10, gps, 10, kKnown, kKnown, kKnown, kKnown},
        {"no heel sensor", beamReach, {}, gps, 10, Missing::kNoHeelSensor, Missing::kNoHeelSensor,
            kKnown, kKnown},
        {"no leeway coefficient", beamReach, 10, gps, 0, kKnown, Missing::kNoLeewayCoefficient,
            kKnown, kKnown},
        {"drifting", {90, 10, 0.4, 90.0, {}}, 10, gps, 10, kKnown, Missing::kTooSlowForLeeway,
            kKnown, kKnown},
        {"no GPS", beamReach, 10, {}, 10, kKnown, kKnown, Missing::kNoGps, kKnown},
        {"a magnetic heading", {90, 10, 5, {}, 88.0}, 10, gps, 10, kKnown, kKnown,
            Missing::kNoTrueHeading, kKnown},
        {"a magnetic course", beamReach, 10, SGroundTrack {5, {}, 88.0}, 10, kKnown, kKnown,
            Missing::kNoTrueHeading, kKnown},
        {"no heading", {90, 10, 5, {}, {}}, 10, gps, 10, kKnown, kKnown, Missing::kNoHeading,
            kKnown},
        {"calm at rest", {0, 0, 0, 90.0, {}}, 10, gps, 10, kKnown, Missing::kTooSlowForLeeway,
            Missing::kCalm, Missing::kCalm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SInstrumentCorrections corrections;
        corrections.leewayCoefficient = c.coefficient;
        const SFlow current {0.5, 180};
        const std::optional<SFlow> currentKnown
            = c.groundMissing == kKnown ? std::optional(current) : std::nullopt;
        const SNavigation navigation
            = SolveShownWind(c.input, {c.heel, c.track, currentKnown}, corrections).navigation;
        EXPECT_EQ(navigation.heel.missing, c.heelMissing);
        EXPECT_EQ(navigation.heel.value.has_value(), c.heelMissing == kKnown);
        EXPECT_EQ(navigation.leeway.missing, c.leewayMissing);
        EXPECT_EQ(navigation.leeway.value.has_value(), c.leewayMissing == kKnown);
        EXPECT_EQ(navigation.groundWind.missing, c.groundMissing);
        EXPECT_EQ(navigation.groundWind.value.has_value(), c.groundMissing == kKnown);
        EXPECT_EQ(navigation.current.missing, c.groundMissing);
        EXPECT_EQ(navigation.vmg.missing, c.vmgMissing);
        EXPECT_EQ(navigation.vmg.value.has_value(), c.vmgMissing == kKnown);
    }
}

} // namespace
