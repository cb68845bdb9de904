// The true wind, the ground wind and the current of synthetic races sailed with the errors real
// boats have, against the truth they were made from: with the corrections that match the errors
// put in they are found, and without them the errors show.
#include "Angles.h"
#include "LineCounts.h"
#include "LogReading.h"
#include "NmeaTestSupport.h"
#include "StreamProcessor.h"
#include "SyntheticLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using NmeaTest::SSailingPlan;
using NmeaTest::SSyntheticTruth;

// What must be found: the medians of the differences from the truth.
constexpr double kDegrees = 0.5;
constexpr double kKnots = 0.1;
constexpr double kCurrentKnots = 0.1;
constexpr double kCurrentDegrees = 10;

class CWinds : public CWindOutput
{
public:
    void OnTrueWind(const SComputedWind& computed) override { winds.push_back(computed); }
    std::vector<SComputedWind> winds;
};

double Apart(double a, double b)
{
    return std::fabs(SignedFromClockwise(WrapDegrees(a - b)));
}

// The medians of how far the computed values lie from the truth of their second.
struct SMisses
{
    double trueDirection = 0, trueKnots = 0, trueAngle = 0, leeway = 0;
    double groundDirection = 0, groundKnots = 0;
    double currentSet = 0, currentDrift = 0;
    std::size_t winds = 0, groundWinds = 0, currents = 0;
};

SMisses Misses(const NmeaTest::SSyntheticLog& log, const SInstrumentCorrections& corrections)
{
    SReadingRules rules;
    rules.corrections = corrections;
    CWinds winds;
    CStreamProcessor processor(rules, {&winds});
    NmeaTest::ReadLog(processor, log.text);

    std::map<long long, const SSyntheticTruth*> bySecond;
    for (const SSyntheticTruth& truth : log.truth)
        bySecond[std::llround(truth.seconds)] = &truth;
    std::vector<double> direction, knots, angle, leeway, groundDirection, groundKnots, set, drift;
    const double start = log.truth.front().seconds;
    for (const SComputedWind& computed : winds.winds) {
        const auto found = bySecond.find(std::llround(computed.logSeconds.value_or(0)));
        if (found == bySecond.end() || !computed.wind.directionTrue)
            continue;
        const SSyntheticTruth& truth = *found->second;
        direction.push_back(Apart(*computed.wind.directionTrue, truth.trueDirection));
        knots.push_back(std::fabs(computed.wind.knots - truth.trueKnots));
        angle.push_back(std::fabs(computed.wind.SignedAngle() - truth.trueAngle));
        leeway.push_back(std::fabs(computed.leeway.value_or(0) - truth.leeway));
        if (computed.groundWind) {
            groundDirection.push_back(
                Apart(computed.groundWind->directionTrue, truth.groundDirection));
            groundKnots.push_back(std::fabs(computed.groundWind->knots - truth.groundKnots));
        }
        // Once the span of the current's mean has filled.
        if (computed.current && truth.seconds - start > 60) {
            drift.push_back(std::fabs(computed.current->knots - truth.currentDrift));
            if (truth.currentDrift > 0.3)
                set.push_back(Apart(computed.current->directionTrue, truth.currentSet));
        }
    }
    const auto median = [](const std::vector<double>& values) {
        return values.empty() ? 0 : NmeaTest::SortedPercentile(values, 50);
    };
    return {median(direction), median(knots), median(angle), median(leeway),
        median(groundDirection), median(groundKnots), median(set), median(drift), direction.size(),
        groundKnots.size(), drift.size()};
}

std::string Describe(const SMisses& m)
{
    char text[300];
    std::snprintf(text, sizeof text,
        "medians: direction %.2f, speed %.3f, angle %.2f, leeway %.2f; ground %.2f deg %.3f kn; "
        "current %.2f deg %.3f kn; of %zu winds, %zu ground winds, %zu currents",
        m.trueDirection, m.trueKnots, m.trueAngle, m.leeway, m.groundDirection, m.groundKnots,
        m.currentSet, m.currentDrift, m.winds, m.groundWinds, m.currents);
    return text;
}

bool TrueWindFound(const SMisses& m)
{
    return m.trueDirection <= kDegrees && m.trueKnots <= kKnots && m.trueAngle <= kDegrees
        && m.leeway <= kDegrees;
}

bool GroundFound(const SMisses& m)
{
    return m.groundDirection <= kDegrees && m.groundKnots <= kKnots
        && m.currentDrift <= kCurrentKnots && m.currentSet <= kCurrentDegrees;
}

// A race of an hour with exact readings but for the sentences' own rounding, a true heading
// from HDG and its variation, and RMC's ground track.
SSailingPlan ExactPlan()
{
    SSailingPlan plan;
    plan.seed = 7;
    plan.hours = 1;
    plan.noise = 0;
    plan.damping = 0;
    plan.heading = SSailingPlan::Heading::kHdg;
    return plan;
}

STwaCorrection Widening(double degrees)
{
    STwaCorrection table;
    table.trueKnots = {4, 20};
    table.trueDegrees = {30, 180};
    table.widenDegrees = {{degrees, degrees}, {degrees, degrees}};
    return table;
}

struct SChainCase
{
    const char* name;
    // The errors put in, and the corrections that match them.
    std::function<void(SSailingPlan&)> errors;
    std::function<void(SInstrumentCorrections&)> corrections;
    // Whether the errors show without the corrections and the heel: a current or a wind in
    // still water are found as they are.
    bool showsUncorrected;
};

void PrintTo(const SChainCase& c, std::ostream* out)
{
    *out << c.name;
}

void VaneAndLog(SSailingPlan& plan)
{
    plan.awaOffset = 5;
    plan.stwFactor = 1.08;
}
void VaneAndLogCorrected(SInstrumentCorrections& c)
{
    c.awaOffset = 5;
    c.stwFactor = 1.08;
}
void WindSensor(SSailingPlan& plan)
{
    plan.awsFactor = 1.1;
}
void WindSensorCorrected(SInstrumentCorrections& c)
{
    c.awsFactor = 1 / 1.1;
}
void Compass(SSailingPlan& plan)
{
    plan.headingOffset = 4;
}
void CompassCorrected(SInstrumentCorrections& c)
{
    c.headingOffset = 4;
}
void TackFactors(SSailingPlan& plan)
{
    plan.stwFactorPort = 1.06;
    plan.stwFactorStarboard = 0.94;
}
void TackFactorsCorrected(SInstrumentCorrections& c)
{
    c.stwFactorPort = 1.06;
    c.stwFactorStarboard = 0.94;
}
// The heel is read from XDR and corrected whatever the boat file says.
void Heel(SSailingPlan& plan)
{
    plan.heelScale = 2.5;
    plan.heelSentence = SSailingPlan::HeelSentence::kHeel;
}
void Leeway(SSailingPlan& plan)
{
    Heel(plan);
    plan.leewayCoefficient = 12;
}
void LeewayCorrected(SInstrumentCorrections& c)
{
    c.leewayCoefficient = 12;
}
void Upwash(SSailingPlan& plan)
{
    plan.upwash = Widening(3);
}
void UpwashCorrected(SInstrumentCorrections& c)
{
    c.twaCorrection = Widening(3);
}
void Current(SSailingPlan& plan)
{
    plan.currentSet = 70;
    plan.currentDrift = 1.2;
    plan.currentTurnPerHour = 20;
}
void Nothing(SInstrumentCorrections&) { }

const SChainCase kChainCases[] = {
    {"StillWater", [](SSailingPlan&) {}, Nothing, false},
    {"VaneAndLog", VaneAndLog, VaneAndLogCorrected, true},
    {"WindSensor", WindSensor, WindSensorCorrected, true},
    {"Compass", Compass, CompassCorrected, true},
    {"TackFactors", TackFactors, TackFactorsCorrected, true},
    {"Heel", Heel, Nothing, true},
    {"Leeway", Leeway, LeewayCorrected, true},
    {"Upwash", Upwash, UpwashCorrected, true},
    {"Current", Current, Nothing, false},
    {"AllTogether",
        [](SSailingPlan& plan) {
            VaneAndLog(plan);
            WindSensor(plan);
            Compass(plan);
            Leeway(plan);
            Upwash(plan);
            Current(plan);
        },
        [](SInstrumentCorrections& c) {
            VaneAndLogCorrected(c);
            WindSensorCorrected(c);
            CompassCorrected(c);
            LeewayCorrected(c);
            UpwashCorrected(c);
        },
        true},
};

class TrueWindChainTest : public testing::TestWithParam<SChainCase>
{
};

TEST_P(TrueWindChainTest, MatchingCorrectionsFindTheTruth)
{
    SSailingPlan plan = ExactPlan();
    GetParam().errors(plan);
    const NmeaTest::SSyntheticLog log = NmeaTest::MakeSyntheticLog(plan);
    SInstrumentCorrections corrections;
    GetParam().corrections(corrections);

    const SMisses corrected = Misses(log, corrections);
    EXPECT_GT(corrected.winds, 3000u);
    EXPECT_GT(corrected.groundWinds, 3000u);
    EXPECT_GT(corrected.currents, 2900u);
    EXPECT_TRUE(TrueWindFound(corrected)) << Describe(corrected);
    EXPECT_TRUE(GroundFound(corrected)) << Describe(corrected);
    if (GetParam().showsUncorrected) {
        // Nor the heel: the log without its XDR.
        NmeaTest::SSyntheticLog withoutHeel = log;
        std::string& text = withoutHeel.text;
        for (std::size_t at = text.find("$IIXDR"); at != std::string::npos;
            at = text.find("$IIXDR", at))
            text.erase(at, text.find('\n', at) + 1 - at);
        const SMisses uncorrected = Misses(withoutHeel, {});
        EXPECT_FALSE(TrueWindFound(uncorrected) && GroundFound(uncorrected))
            << "the errors do not show: " << Describe(uncorrected);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, TrueWindChainTest, testing::ValuesIn(kChainCases),
    [](const testing::TestParamInfo<SChainCase>& info) { return std::string(info.param.name); });

// A boat without a log or a compass sails by the GPS with --gps-fallback: in still water its
// speed and course over the ground are those through the water, and the true wind is found.
TEST(TrueWindChainTest, GpsStandsInForTheLogAndTheCompass)
{
    SSailingPlan plan = ExactPlan();
    plan.speedLog = false;
    plan.heading = SSailingPlan::Heading::kNone;
    const NmeaTest::SSyntheticLog log = NmeaTest::MakeSyntheticLog(plan);
    EXPECT_EQ(Misses(log, {}).winds, 0u) << "a true wind without a log";

    SReadingRules rules;
    rules.gpsFallback = true;
    CWinds winds;
    CStreamProcessor processor(rules, {&winds});
    NmeaTest::ReadLog(processor, log.text);
    ASSERT_GT(winds.winds.size(), 3000u);
    std::map<long long, const SSyntheticTruth*> bySecond;
    for (const SSyntheticTruth& truth : log.truth)
        bySecond[std::llround(truth.seconds)] = &truth;
    std::vector<double> direction, knots;
    for (const SComputedWind& computed : winds.winds) {
        EXPECT_TRUE(computed.fromGround.speed && computed.fromGround.heading);
        const SSyntheticTruth& truth = *bySecond.at(std::llround(*computed.logSeconds));
        direction.push_back(Apart(*computed.wind.directionTrue, truth.trueDirection));
        knots.push_back(std::fabs(computed.wind.knots - truth.trueKnots));
    }
    EXPECT_LE(NmeaTest::SortedPercentile(direction, 50), kDegrees);
    EXPECT_LE(NmeaTest::SortedPercentile(knots, 50), kKnots);
}

// Dropouts and winds given twice as VWR and MWV give no true wind and are counted: one true wind
// a second is left, as in a log without them.
TEST(TrueWindChainTest, DropoutsAndRepeatsLeaveOneWindASecond)
{
    SSailingPlan plan = ExactPlan();
    const std::size_t clean = Misses(NmeaTest::MakeSyntheticLog(plan), {}).winds;
    plan.dropoutRate = 0.05;
    plan.duplicateApparent = true;
    const NmeaTest::SSyntheticLog log = NmeaTest::MakeSyntheticLog(plan);
    const std::size_t dropouts = NmeaTest::Occurrences(log.text, "$IIMWV,000,R,00.0,N,A");
    ASSERT_GT(dropouts, 100u);

    SReadingRules rules;
    CWinds winds;
    CStreamProcessor processor(rules, {&winds});
    NmeaTest::ReadLog(processor, log.text);
    EXPECT_EQ(processor.Counts().dropouts, dropouts);
    EXPECT_EQ(winds.winds.size(), clean - dropouts);
    for (const SComputedWind& computed : winds.winds)
        EXPECT_GT(computed.measured.knots, 0) << "a dropout gave a true wind";
    const SMisses misses = Misses(log, {});
    EXPECT_TRUE(TrueWindFound(misses)) << Describe(misses);
}

} // namespace
