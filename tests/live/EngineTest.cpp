// The parts of the live window that hold no window: scale hysteresis, freshness, damping and the
// sentence rate.
#include "ActivityMonitor.h"
#include "Freshness.h"
#include "HeapInUse.h"
#include "ScaleHysteresis.h"
#include "WindDamper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The difference of two angles the shorter way round.
double AngleApart(double a, double b)
{
    // The remainder lies from 0 up to but not including 360, and what exceeds 180 is measured the
    // other way round. For 359 and 1 the difference is 358, which becomes 2.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// By default 5 knots through water and no heading. The values fill the struct by position, so
// their order must stay that of its fields.
SApparentInput Input(double angle, double knots, double waterKnots = 5,
    std::optional<double> headingTrue = {}, std::optional<double> headingMagnetic = {})
{
    return {angle, knots, waterKnots, headingTrue, headingMagnetic};
}

struct HysteresisCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Each step: the time, the smallest scale the triangle fits, and the scale shown.
    std::vector<std::array<double, 3>> steps;
};

// GoogleTest finds this by argument type and prints the name where it would otherwise dump the
// struct's bytes.
void PrintTo(const HysteresisCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScaleHysteresisTest : public testing::TestWithParam<HysteresisCase>
{
};

TEST_P(ScaleHysteresisTest, GrowsAtOnceAndShrinksAfterTenSeconds)
{
    // One object takes all the steps of a case, because each answer depends on the needs that came
    // before.
    CScaleHysteresis hysteresis;
    for (const auto& [seconds, fitting, shown] : GetParam().steps)
        EXPECT_EQ(hysteresis.Follow(seconds, static_cast<int>(fitting)), static_cast<int>(shown))
            << "at " << seconds << " s, fitting " << fitting;
}

// A scale is kept until ten seconds after it was last needed, and the tenth second itself already
// lets go. In the third case scale 2 is last needed at 6 s, so it holds at 15.9 and drops at 16.
// It drops to 1 and not to 0, because 1 was needed meanwhile, and that need at 16 s holds until
// 26.
const HysteresisCase kHysteresisCases[] = {
    {"GrowsAtOnce", {{0, 0, 0}, {0.1, 2, 2}, {0.2, 3, 3}}},
    {"StaysForTenSeconds", {{0, 2, 2}, {0.1, 0, 2}, {5, 0, 2}, {9.99, 0, 2}, {10, 0, 0}}},
    {"AnyNeedWithinTheTenSecondsKeepsIt",
        {{0, 2, 2}, {6, 2, 2}, {10, 0, 2}, {15.9, 1, 2}, {16, 1, 1}, {25.9, 0, 1}, {26, 0, 0}}},
    {"ShrinksStepByStep", {{0, 3, 3}, {6, 1, 3}, {10, 0, 1}, {15.9, 0, 1}, {16, 0, 0}}},
    {"GrowingAgainRestartsTheWait", {{0, 1, 1}, {9, 0, 1}, {9.5, 1, 1}, {19, 0, 1}, {19.5, 0, 0}}},
    {"TimeGoingBackStartsAfresh", {{100, 3, 3}, {101, 0, 3}, {50, 0, 0}, {51, 1, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScaleHysteresisTest, testing::ValuesIn(kHysteresisCases),
    [](const testing::TestParamInfo<HysteresisCase>& info) {
        return std::string(info.param.name);
    });

struct FreshnessCase
{
    const char* name;
    std::optional<double> sentence, apparentWind, trueWind, line;
    double now;
    Freshness expected;
};

void PrintTo(const FreshnessCase& c, std::ostream* out)
{
    *out << c.name;
}

class FreshnessTest : public testing::TestWithParam<FreshnessCase>
{
};

// With a max age of 5 s.
TEST_P(FreshnessTest, WhatIsMissing)
{
    const FreshnessCase& c = GetParam();
    EXPECT_EQ(Assess({c.sentence, c.apparentWind, c.trueWind, c.line}, c.now, 5), c.expected);
}

const FreshnessCase kFreshnessCases[] = {
    {"NothingYet", {}, {}, {}, {}, 10, Freshness::kNoData},
    {"TrueWindNow", 10, 10, 10, 10, 10, Freshness::kFresh},
    {"TrueWindAtTheMaxAge", 10, 10, 5, 10, 10, Freshness::kFresh},
    {"TrueWindJustOlder", 10, 10, 4.99, 10, 10, Freshness::kNoSpeed},
    {"ApparentWindWithoutSpeed", 10, 9, 1, 10, 10, Freshness::kNoSpeed},
    {"OnlyOtherSentences", 10, 2, 2, 10, 10, Freshness::kNoWind},
    {"SentencesWithoutAnyWind", 10, {}, {}, 10, 10, Freshness::kNoWind},
    {"LinesNoneOfThemUsed", {}, {}, {}, 10, 10, Freshness::kNoneUsed},
    {"LinesNoLongerUsed", 4, 4, 4, 9, 10, Freshness::kNoneUsed},
    {"AllOlderThanTheMaxAge", 4, 4, 4, 4, 10, Freshness::kNoData},
};

INSTANTIATE_TEST_SUITE_P(Cases, FreshnessTest, testing::ValuesIn(kFreshnessCases),
    [](const testing::TestParamInfo<FreshnessCase>& info) { return std::string(info.param.name); });

TEST(WindDamperTest, NoDampingGivesTheLastInputItself)
{
    CWindDamper damper;
    EXPECT_TRUE(damper.Empty());
    const SApparentInput first = Input(33.3, 12.34, 5.67, 271.1);
    const SApparentInput last = Input(0.1 + 0.2, 7.0 / 3, 1.0 / 7, {}, 359.99);
    damper.Add(1, first);
    // Within the hundredth of a second of the last.
    damper.Add(1.501, first);
    damper.Add(1.502, last);
    EXPECT_TRUE(damper.MeanIsNewest());
    const SApparentInput mean = damper.Mean();
    EXPECT_EQ(mean.angle, last.angle);
    EXPECT_EQ(mean.knots, last.knots);
    EXPECT_EQ(mean.waterKnots, last.waterKnots);
    EXPECT_EQ(mean.headingTrue, std::nullopt);
    EXPECT_EQ(mean.headingMagnetic, last.headingMagnetic);
}

TEST(WindDamperTest, AnglesAverageAsVectors)
{
    CWindDamper damper(5);
    damper.Add(0, Input(359, 10, 4, 350));
    EXPECT_TRUE(damper.MeanIsNewest());
    damper.Add(1, Input(1, 10, 6, 10));
    EXPECT_FALSE(damper.MeanIsNewest());
    const SApparentInput mean = damper.Mean();
    EXPECT_LT(AngleApart(mean.angle, 0), 1e-9) << mean.angle;
    EXPECT_GE(mean.angle, 0);
    EXPECT_LT(mean.angle, 360);
    // Two vectors of 10 knots, 2 degrees apart.
    EXPECT_NEAR(mean.knots, 10 * std::cos(3.141592653589793 / 180), 1e-9);
    EXPECT_DOUBLE_EQ(mean.waterKnots, 5);
    ASSERT_TRUE(mean.headingTrue);
    EXPECT_LT(AngleApart(*mean.headingTrue, 0), 1e-9);

    // A beam wind from either side cancels its side component.
    CWindDamper beam(5);
    beam.Add(0, Input(60, 10));
    beam.Add(1, Input(300, 10));
    EXPECT_LT(AngleApart(beam.Mean().angle, 0), 1e-9);
    EXPECT_NEAR(beam.Mean().knots, 5, 1e-9);
}

TEST(WindDamperTest, KeepsTheSpanBeforeTheLastInput)
{
    CWindDamper damper(2);
    damper.Add(0, Input(90, 30, 30));
    damper.Add(1, Input(90, 10, 4));
    // With a span of 2 s the inputs from 1 and 2.5 remain: (10 + 20) / 2 = 15 knots of wind and (4
    // + 8) / 2 = 6 through water.
    damper.Add(2.5, Input(90, 20, 8));
    // The first is 2.5 s before the last: forgotten.
    EXPECT_NEAR(damper.Mean().knots, 15, 1e-9);
    EXPECT_NEAR(damper.Mean().waterKnots, 6, 1e-9);
    EXPECT_NEAR(damper.Mean().angle, 90, 1e-9);
    // The input from 2.5 is now exactly 2 s old and is forgotten as well, or the mean would be 30
    // instead of 40.
    damper.Add(4.5, Input(90, 40, 2));
    EXPECT_NEAR(damper.Mean().knots, 40, 1e-9);

    // A time that goes back starts afresh, as does a new span.
    damper.Add(3, Input(180, 6, 3));
    EXPECT_NEAR(damper.Mean().knots, 6, 1e-9);
    damper.SetSeconds(10);
    EXPECT_TRUE(damper.Empty());
}

// Ten thousand inputs a second: 10 knots from ahead for 20 s, then from the beam to starboard.
// At 25 s, the span of 10 s holds as much of each, a wind of 7.07 knots 45 degrees off the bow,
// the hundredth of a second at its start being the most that the mean can be off by.
TEST(WindDamperTest, AFloodOfInputsKeepsTheMeanOfTheSpanInBoundedMemory)
{
    CWindDamper damper(10);
    const std::optional<std::size_t> heapBefore = HeapInUse();
    const SApparentInput ahead = Input(0, 10, 5, 100), beam = Input(90, 10, 7, 110);
    for (int tick = 0; tick <= 250000; ++tick)
        damper.Add(tick / 1e4, tick < 200000 ? ahead : beam);
    const std::optional<std::size_t> heapAfter = HeapInUse();

    const SApparentInput mean = damper.Mean();
    // A hundredth of a second more or less of the wind from ahead, a hundred inputs, turns the
    // mean by 0.057 degrees and the heading by 0.005, and moves the speed through water by 0.001
    // knots.
    EXPECT_NEAR(mean.angle, 45, 0.06);
    EXPECT_NEAR(mean.knots, 10 * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(mean.waterKnots, 6, 0.0011);
    ASSERT_TRUE(mean.headingTrue);
    EXPECT_NEAR(*mean.headingTrue, 105, 0.0051);
    // A thousand hundredths of a second, not a hundred thousand inputs.
    if (heapBefore && heapAfter) {
        EXPECT_LT(*heapAfter, *heapBefore + (1 << 20));
    }
}

TEST(WindDamperTest, HeadingOnlyWhenEveryInputHadOneOfTheSameKind)
{
    struct Case
    {
        const char* name;
        std::vector<SApparentInput> inputs;
        std::optional<double> headingTrue, headingMagnetic;
    };
    // 110 is the mean of 100 and 120. In the third case both kinds are complete, and the magnetic
    // mean must still stay empty. In the last one each input has a heading, but neither kind is
    // there throughout, so there is no mean at all.
    const Case cases[] = {
        {"all true", {Input(10, 5, 5, 100), Input(10, 5, 5, 120)}, 110, {}},
        {"all magnetic", {Input(10, 5, 5, {}, 100), Input(10, 5, 5, {}, 120)}, {}, 110},
        {"true wins over magnetic", {Input(10, 5, 5, 100, 90), Input(10, 5, 5, 120, 110)}, 110, {}},
        {"one without", {Input(10, 5, 5, 100), Input(10, 5, 5)}, {}, {}},
        {"true and magnetic mixed", {Input(10, 5, 5, 100), Input(10, 5, 5, {}, 100)}, {}, {}},
    };
    for (const Case& c : cases) {
        CWindDamper damper(10);
        // The inputs come one second apart, well within the span of 10 s, so none is forgotten
        // before the mean is taken.
        double seconds = 0;
        for (const SApparentInput& input : c.inputs)
            damper.Add(seconds++, input);
        const SApparentInput mean = damper.Mean();
        for (const auto& [got, expected] : {std::pair {mean.headingTrue, c.headingTrue},
                 std::pair {mean.headingMagnetic, c.headingMagnetic}}) {
            // Has to stop the test on a mismatch, because an empty heading would be dereferenced
            // below.
            ASSERT_EQ(got.has_value(), expected.has_value()) << c.name;
            if (expected) {
                EXPECT_NEAR(*got, *expected, 1e-9) << c.name;
            }
        }
    }
}

TEST(ActivityMonitorTest, LastTimesAndTheRateOfTheLastSecond)
{
    CActivityMonitor monitor;
    EXPECT_EQ(monitor.Rates(0).lines, 0);
    monitor.Add(10, 5, 4, 1, 1);
    monitor.Add(10.5, 3, 3, 1, 0);
    monitor.Add(10.8, 4, 2, 0, 0);
    // Lines of which none is used: their time is kept, but no sentence's.
    monitor.Add(11.1, 2, 0, 0, 0);
    // Nothing arrived tells nothing.
    monitor.Add(11.2, 0, 0, 0, 0);
    const SActivity& activity = monitor.Activity();
    EXPECT_EQ(activity.line, 11.1);
    EXPECT_EQ(activity.sentence, 10.8);
    EXPECT_EQ(activity.apparentWind, 10.5);
    EXPECT_EQ(activity.trueWind, 10);
    const auto rates = [&](double now) {
        const CActivityMonitor::SRates r = monitor.Rates(now);
        return std::pair {r.lines, r.sentences};
    };
    EXPECT_EQ(rates(11), std::pair(14.0, 9.0));
    EXPECT_EQ(rates(11.2), std::pair(9.0, 5.0));
    EXPECT_EQ(rates(11.6), std::pair(6.0, 2.0));
    EXPECT_EQ(rates(12), std::pair(2.0, 0.0));
    EXPECT_EQ(rates(12.2), std::pair(0.0, 0.0));
}

} // namespace
