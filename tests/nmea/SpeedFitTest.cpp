#include "SpeedFit.h"

#include "Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

// A boat beating and running to and fro for some hours, one reading a second, its log reading
// the speed through water divided by the factor of the tack, its compass reading the offset
// clockwise of the heading, in a current that turns; the GPS with some noise.
struct SVoyage
{
    double factor = 1;
    double portFactor = 0, starboardFactor = 0;
    double compassOffset = 0;
    double currentKnots = 0, currentSet = 0, currentTurnPerHour = 0;
    double hours = 2;
    double gpsNoise = 0.05;
    // The course and the heading in other references, as a magnetic heading against the true
    // course when the variation is not known.
    bool sameReference = true;
    // Every so many readings, the GPS gives a speed far off.
    int glitchEvery = 0;
};

// 10:00 UTC on a day of 2023.
constexpr double kMorning = 19675 * 86400.0 + 36000;

void Sail(const SVoyage& v, CSpeedFit& fit, double start = kMorning)
{
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0, v.gpsNoise);
    int reading = 0;
    for (double t = 0; t < v.hours * 3600; t += 1, ++reading) {
        // Boards of five minutes: port and starboard tacks upwind, then a run, in turn.
        const int board = static_cast<int>(t / 300) % 4;
        const bool port = board == 1 || board == 3;
        const bool upwind = board < 2;
        const double heading
            = (upwind ? (port ? 40 : 320) : (port ? 200 : 160)) + 2 * std::sin(t / 7);
        const double water = (upwind ? 6 : 7) + 0.2 * std::sin(t / 31);
        const double factor = port && v.portFactor != 0 ? v.portFactor
            : !port && v.starboardFactor != 0           ? v.starboardFactor
                                                        : v.factor;
        const double set = v.currentSet + v.currentTurnPerHour * t / 3600;
        const std::complex<double> ground = std::polar(water, DegreesToRadians(heading))
            + std::polar(v.currentKnots, DegreesToRadians(set))
            + std::complex<double>(noise(random), noise(random));
        SSpeedReading r;
        r.seconds = start + t;
        r.day = static_cast<long>(std::floor(r.seconds / 86400));
        r.port = port;
        r.upwind = upwind;
        r.waterKnots = water / factor;
        r.heading = WrapDegrees(heading + v.compassOffset);
        r.groundKnots = std::abs(ground);
        if (v.glitchEvery != 0 && reading % v.glitchEvery == 0)
            r.groundKnots *= 3;
        r.course = WrapDegrees(RadiansToDegrees(std::arg(ground)));
        r.sameReference = v.sameReference;
        fit.Add(r);
    }
    fit.EndOfLog();
}

CSpeedFit Sailed(const SVoyage& v)
{
    CSpeedFit fit;
    Sail(v, fit);
    return fit;
}

struct SpeedCase
{
    const char* name;
    SVoyage voyage;
};

void PrintTo(const SpeedCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpeedFitTest : public testing::TestWithParam<SpeedCase>
{
};

// The factor is the speed over ground's through the water, whatever the current, and each
// tack's own where they differ; the compass offset where heading and course share a reference.
TEST_P(SpeedFitTest, FindsTheLogsFactorAndTheCompassOffset)
{
    const SVoyage& v = GetParam().voyage;
    const SSpeedFit fit = Sailed(v).Fit();
    ASSERT_TRUE(fit.Fitted()) << fit.notFitted;
    const double port = v.portFactor != 0 ? v.portFactor : v.factor;
    const double starboard = v.starboardFactor != 0 ? v.starboardFactor : v.factor;
    ASSERT_TRUE(fit.port && fit.starboard) << fit.tacksNotFitted;
    EXPECT_NEAR(fit.port->value, port, 0.003);
    EXPECT_NEAR(fit.starboard->value, starboard, 0.003);
    EXPECT_NEAR(fit.factor.value, (port + starboard) / 2, 0.003 + std::fabs(port - starboard) / 2);
    EXPECT_EQ(fit.TacksDiffer(), port != starboard);
    // The errors are what the GPS's noise allows, and cover the truth.
    EXPECT_GT(fit.port->error, 0);
    EXPECT_LE(std::fabs(fit.port->value - port), 4 * fit.port->error);
    if (v.sameReference) {
        ASSERT_TRUE(fit.headingOffset);
        EXPECT_NEAR(fit.headingOffset->value, v.compassOffset, 0.1);
    } else {
        EXPECT_FALSE(fit.headingOffset);
    }
}

SVoyage Voyage(double factor)
{
    SVoyage v;
    v.factor = factor;
    return v;
}

SVoyage InACurrent()
{
    SVoyage v = Voyage(1.06);
    v.currentKnots = 1.2;
    v.currentSet = 70;
    v.currentTurnPerHour = 40;
    return v;
}

SVoyage TacksApart()
{
    SVoyage v = Voyage(1);
    v.portFactor = 1.02;
    v.starboardFactor = 0.98;
    return v;
}

SVoyage CompassOff()
{
    SVoyage v = Voyage(0.95);
    v.compassOffset = 3;
    v.currentKnots = 0.5;
    v.currentSet = 200;
    return v;
}

SVoyage MagneticAgainstTrue()
{
    SVoyage v = CompassOff();
    v.sameReference = false;
    return v;
}

SVoyage GpsGlitches()
{
    SVoyage v = InACurrent();
    v.glitchEvery = 97;
    return v;
}

INSTANTIATE_TEST_SUITE_P(Voyages, SpeedFitTest,
    testing::Values(SpeedCase {"LogReadsSlow", Voyage(1.05)},
        SpeedCase {"InACurrent", InACurrent()}, SpeedCase {"TacksApart", TacksApart()},
        SpeedCase {"CompassOff", CompassOff()},
        SpeedCase {"MagneticAgainstTrue", MagneticAgainstTrue()},
        SpeedCase {"GpsGlitches", GpsGlitches()}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

// Too few stretches, or stretches in too few blocks of time to give the factor an error.
TEST(SpeedFitTest, TooShortAVoyageIsSaid)
{
    const struct
    {
        double hours;
        const char* reason;
    } cases[] = {{0.05, "at least 30 are needed"},
        {0.3, "fall in only 2 spells of 10 minutes, and at least 3 are needed"}};
    for (const auto& c : cases) {
        SVoyage v = Voyage(1.05);
        v.hours = c.hours;
        const SSpeedFit fit = Sailed(v).Fit();
        EXPECT_FALSE(fit.Fitted()) << c.hours;
        EXPECT_NE(fit.notFitted.find(c.reason), std::string::npos) << fit.notFitted;
    }
}

// A log given twice counts once; a day is fitted alone, on its own stretches only.
TEST(SpeedFitTest, EachDayAloneAndTheLogGivenTwice)
{
    CSpeedFit fit = Sailed(InACurrent());
    const SSpeedFit once = fit.Fit();
    Sail(InACurrent(), fit);
    EXPECT_EQ(fit.Repeated(), once.stretches);
    EXPECT_EQ(fit.Fit().factor.value, once.factor.value);
    // Another day, with a log reading 10 per cent slower.
    Sail(Voyage(1.16), fit, kMorning + 86400);
    ASSERT_EQ(fit.Days().size(), 2u);
    EXPECT_NEAR(fit.Fit(fit.Days()[0]).factor.value, 1.06, 0.003);
    EXPECT_NEAR(fit.Fit(fit.Days()[1]).factor.value, 1.16, 0.003);
}

} // namespace
