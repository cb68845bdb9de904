#include "CalibrationFit.h"
#include "Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// One steady stretch as instruments with the given errors read it: the true wind from a
// direction at a signed angle off the bow, the boat at a speed through water.
SApparentInput Measured(double direction, double trueKnots, double trueAngle, double waterKnots,
    double offset, double factor, bool withHeading)
{
    const double a = DegreesToRadians(trueAngle);
    const double x = trueKnots * std::cos(a) + waterKnots, y = trueKnots * std::sin(a);
    SApparentInput input;
    input.angle = WrapDegrees(RadiansToDegrees(std::atan2(y, x)) + offset);
    input.knots = std::hypot(x, y);
    input.waterKnots = waterKnots / factor;
    if (withHeading)
        input.headingTrue = WrapDegrees(direction - trueAngle);
    return input;
}

struct SRace
{
    double offset = 0, factor = 1;
    bool withHeading = true;
    // The true wind angle sailed, upwind or downwind.
    double angle = 42;
    // Degrees by which the mirror and the direction are off, manoeuvre by manoeuvre, in turn.
    double scatter = 0;
};

// Manoeuvres in a wind that veers and freshens, with the angle sailed and the speed varying
// from one to the next, tack and gybe directions in turn.
std::vector<SManoeuvre> Manoeuvres(const SRace& race, int count)
{
    std::vector<SManoeuvre> manoeuvres;
    for (int i = 0; i < count; ++i) {
        const double direction = 200 + 1.5 * i, knots = 8 + (i * 7) % 9;
        const double angle = race.angle + (i * 5) % 7 - 3, water = 5 + (i % 3);
        const double side = i % 2 ? 1 : -1;
        // A pattern of scatter that is not tied to the side.
        const double wobble = race.scatter * ((i * 3) % 5 - 2) / 2;
        SManoeuvre m;
        m.gybe = angle > 90;
        m.before.Add(Measured(
            direction, knots, side * angle, water, race.offset, race.factor, race.withHeading));
        m.after.Add(Measured(direction + wobble, knots, -side * (angle + wobble), water,
            race.offset, race.factor, race.withHeading));
        manoeuvres.push_back(m);
    }
    return manoeuvres;
}

struct FitCase
{
    const char* name;
    SRace race;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalibrationFitTest : public testing::TestWithParam<FitCase>
{
};

// The vane's offset, and the log's factor when asked, every manoeuvre counting alike.
SWindFit Fit(const std::vector<SManoeuvre>& manoeuvres, bool factor = true)
{
    SWindFitPlan plan;
    plan.factor = factor;
    return FitWind(manoeuvres, std::vector<double>(manoeuvres.size(), 1), plan);
}

TEST_P(CalibrationFitTest, FindsTheErrorsOfExactReadings)
{
    const SRace& race = GetParam().race;
    const SWindFit e = Fit(Manoeuvres(race, 12), race.withHeading);
    EXPECT_NEAR(e.corrections.awaOffset, race.offset, 0.02);
    if (race.withHeading) {
        EXPECT_NEAR(e.corrections.stwFactor, race.factor, 0.001);
        EXPECT_LT(e.factor.error, 0.01);
    } else {
        EXPECT_EQ(e.corrections.stwFactor, 1);
        EXPECT_TRUE(std::isinf(e.factor.error));
    }
    EXPECT_LT(e.offset.error, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Races, CalibrationFitTest,
    testing::Values(FitCase {"TacksVaneToStarboardLogLow", {3, 1.05}},
        FitCase {"TacksVaneToPortLogHigh", {-4, 0.93}},
        FitCase {"GybesOnly", {2.5, 0.96, true, 155}}, FitCase {"NoErrors", {0, 1}},
        FitCase {"LargestSearched", {-25, 1.3}}, FitCase {"WithoutHeading", {-3, 1.05, false}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(CalibrationFitTest, WindShiftOrChangeOfModeHardlyMoveIt)
{
    const SRace race {3, 1.05};
    std::vector<SManoeuvre> manoeuvres = Manoeuvres(race, 14);
    // The wind backs 25 degrees during one tack; another is followed by a board 15 degrees
    // wider of the wind.
    manoeuvres[3].after = {};
    manoeuvres[3].after.Add(Measured(200 + 4.5 - 25, 15, 44, 6, race.offset, race.factor, true));
    manoeuvres[8].after = {};
    manoeuvres[8].after.Add(Measured(212, 12, -(42 + 15), 6, race.offset, race.factor, true));
    const SWindFit e = Fit(manoeuvres);
    EXPECT_NEAR(e.corrections.awaOffset, race.offset, 0.2);
    EXPECT_NEAR(e.corrections.stwFactor, race.factor, 0.005);
}

TEST(CalibrationFitTest, ErrorsGrowWithTheScatter)
{
    SRace race {2, 0.97};
    race.scatter = 2;
    const SWindFit some = Fit(Manoeuvres(race, 40));
    race.scatter = 4;
    const SWindFit more = Fit(Manoeuvres(race, 40));
    for (const SWindFit* e : {&some, &more}) {
        EXPECT_GT(e->offset.error, 0);
        EXPECT_GT(e->factor.error, 0);
        EXPECT_LE(std::fabs(e->corrections.awaOffset - 2), 4 * e->offset.error);
        EXPECT_LE(std::fabs(e->corrections.stwFactor - 0.97), 4 * e->factor.error);
    }
    EXPECT_GT(more.offset.error, some.offset.error);
    EXPECT_GT(more.factor.error, some.factor.error);
}

// Six to eleven manoeuvres of a race in a shifty wind: the direction after each one shifted and the
// angle sailed changed at random, as on a lake in light air.
std::vector<SManoeuvre> ShiftyManoeuvres(unsigned seed, SRace& race)
{
    std::mt19937 random(seed);
    const auto uniform = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    race = {uniform(-4, 4), uniform(0.94, 1.06)};
    const int count = 6 + static_cast<int>(seed % 6);
    std::vector<SManoeuvre> manoeuvres;
    for (int i = 0; i < count; ++i) {
        const double direction = 200 + uniform(-10, 10), knots = uniform(5, 12);
        const double angle = uniform(35, 50), water = uniform(3, 6), side = i % 2 ? 1 : -1;
        SManoeuvre m;
        m.before.Add(Measured(
            direction, knots, side * angle, water, race.offset, race.factor, race.withHeading));
        m.after.Add(Measured(direction + uniform(-8, 8), knots + uniform(-1, 1),
            -side * (angle + uniform(-8, 8)), water, race.offset, race.factor, race.withHeading));
        manoeuvres.push_back(m);
    }
    return manoeuvres;
}

// A few manoeuvres in a shifty wind tell the errors badly, and their standard errors must say
// so: the errors put in lie within three of them in nearly every race.
TEST(CalibrationFitTest, FewManoeuvresInAShiftyWindHaveErrorsThatCoverTheTruth)
{
    constexpr unsigned kRaces = 60;
    unsigned offsetsCovered = 0, factorsCovered = 0;
    for (unsigned seed = 1; seed <= kRaces; ++seed) {
        SRace race;
        const std::vector<SManoeuvre> manoeuvres = ShiftyManoeuvres(seed, race);
        const SWindFit fit = Fit(manoeuvres);
        offsetsCovered += std::fabs(fit.offset.value - race.offset) <= 3 * fit.offset.error;
        factorsCovered += std::fabs(fit.factor.value - race.factor) <= 3 * fit.factor.error;
        EXPECT_EQ(fit.heldOutMirrors.size(), manoeuvres.size()) << "race " << seed;
    }
    EXPECT_GE(offsetsCovered, kRaces * 9 / 10);
    EXPECT_GE(factorsCovered, kRaces * 9 / 10);
}

TEST(CalibrationFitTest, NothingToFit)
{
    const SWindFit e = Fit({});
    EXPECT_TRUE(e.corrections.IsIdentity());
    EXPECT_TRUE(std::isinf(e.offset.error));
    EXPECT_TRUE(std::isinf(e.factor.error));
    EXPECT_TRUE(e.heldOutJumps.empty());
}

} // namespace
