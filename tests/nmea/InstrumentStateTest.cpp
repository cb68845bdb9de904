#include "InstrumentState.h"
#include "CsvWriter.h"
#include "ExpectNear.h"
#include "LogTime.h"
#include "Sentence.h"
#include "SentenceDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reading of one line that must decode.
Reading Decoded(const std::string& line)
{
    SSentence sentence;
    Reading reading;
    EXPECT_EQ(ReadSentence(line, sentence, ChecksumRule::kOptional), LineVerdict::kUsed) << line;
    EXPECT_EQ(DecodeSentence(sentence, reading), LineVerdict::kUsed) << line;
    return reading;
}

// Applies a line as it arrives at arrivalSeconds.
void Feed(CInstrumentState& state, const std::string& line, double arrivalSeconds)
{
    state.Apply(Decoded(line), state.Stamp(arrivalSeconds));
}

const std::string kWater = "$IIVHW,,,,,05.0,N,,";

TEST(AgeBetweenTest, LogTimeWhenBothHaveIt)
{
    EXPECT_EQ(AgeBetween({100.0, 50}, {103.0, 500}), 3);
    EXPECT_EQ(AgeBetween({std::nullopt, 50}, {103.0, 52}), 2);
    EXPECT_EQ(AgeBetween({100.0, 50}, {std::nullopt, 54}), 4);
    EXPECT_EQ(AgeBetween({std::nullopt, 50}, {std::nullopt, 57.5}), 7.5);
}

struct AgeCase
{
    const char* name;
    const char* timeBefore;
    const char* timeAfter;
    double maxAge;
    bool used;
};

void PrintTo(const AgeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MaxAgeByLogTimeTest : public testing::TestWithParam<AgeCase>
{
};

// The speed comes between two time sentences; the arrival clock runs far ahead to show that
// the log's clock is the one that counts.
TEST_P(MaxAgeByLogTimeTest, SpeedUsedUpToTheLimit)
{
    const AgeCase& c = GetParam();
    CInstrumentState state(c.maxAge);
    Feed(state, c.timeBefore, 0);
    Feed(state, kWater, 0);
    Feed(state, c.timeAfter, 1000);
    const std::optional<double> speed = state.WaterSpeed(state.Stamp(1000));
    EXPECT_EQ(speed.has_value(), c.used);
    if (c.used) {
        EXPECT_EQ(*speed, 5);
    }
}

const AgeCase kAgeCases[] = {
    {"ZdaWithin", "$GPZDA,120000,,,,,", "$GPZDA,120002,,,,,", 5, true},
    {"ZdaAtLimit", "$GPZDA,120000,,,,,", "$GPZDA,120005,,,,,", 5, true},
    {"ZdaJustBeyond", "$GPZDA,120000,,,,,", "$GPZDA,120005.01,,,,,", 5, false},
    {"ZdaFractionalLimit", "$GPZDA,120000.50,,,,,", "$GPZDA,120001.00,,,,,", 0.5, true},
    {"RmcAtLimit", "$IIRMC,164020,A,,,,,,,200808,,", "$IIRMC,164025,A,,,,,,,200808,,", 5, true},
    {"RmcJustBeyond", "$IIRMC,164020,A,,,,,,,200808,,", "$IIRMC,164026,A,,,,,,,200808,,", 5, false},
    // 24 hours on by the date, the same time of day.
    {"RmcNextDay", "$IIRMC,164020,A,,,,,,,200808,,", "$IIRMC,164020,A,,,,,,,210808,,", 5, false},
    // Without a date, 23:59:59 then 00:00:02 is 3 s later.
    {"MidnightWithoutDateWithin", "$GPZDA,235959,,,,,", "$GPZDA,000002,,,,,", 3, true},
    {"MidnightWithoutDateBeyond", "$GPZDA,235959,,,,,", "$GPZDA,000002,,,,,", 2.9, false},
    {"MidnightWithDate", "$IIRMC,235959,A,,,,,,,200808,,", "$IIRMC,000002,A,,,,,,,210808,,", 3,
        true},
    {"MidnightWithDateBeyond", "$IIRMC,235959,A,,,,,,,200808,,", "$IIRMC,000002,A,,,,,,,210808,,",
        2.9, false},
    {"NewYearWithFourDigitYears", "$GPZDA,235958,31,12,2008,,", "$GPZDA,000001,01,01,2009,,", 3,
        true},
};

INSTANTIATE_TEST_SUITE_P(Times, MaxAgeByLogTimeTest, testing::ValuesIn(kAgeCases),
    [](const testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

TEST(InstrumentStateTest, ByArrivalWithoutLogTime)
{
    CInstrumentState state(5);
    Feed(state, kWater, 10);
    EXPECT_EQ(state.Stamp(15).logSeconds, std::nullopt);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(12)), 5);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(15)), 5);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(15.01)), std::nullopt);
}

TEST(InstrumentStateTest, ValueFromBeforeTheFirstLogTimeAgesByArrival)
{
    CInstrumentState state(5);
    Feed(state, kWater, 10);
    Feed(state, "$GPZDA,120000,,,,,", 11);
    // The log clock has not moved, but the speed came 6 s ago by arrival.
    EXPECT_EQ(state.WaterSpeed(state.Stamp(14)), 5);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(16)), std::nullopt);
}

TEST(InstrumentStateTest, LatestValueReplacesOlder)
{
    CInstrumentState state(5);
    Feed(state, "$IIVHW,,,,,03.0,N,,", 0);
    Feed(state, "$IIVHW,,,,,04.5,N,,", 4);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(8)), 4.5);
    // A sentence without a heading leaves the heading as it was.
    Feed(state, "$IIHDT,090.0,T", 8);
    Feed(state, "$IIVHW,,T,,M,05.0,N,,", 9);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(9)), 90);
}

TEST(InstrumentStateTest, LogTimeAndDate)
{
    CInstrumentState state(5);
    Feed(state, "$GPZDA,235959,,,,,", 0);
    EXPECT_FALSE(state.LogDated());
    Feed(state, "$GPZDA,000002,,,,,", 3);
    ASSERT_TRUE(state.Stamp(3).logSeconds);
    EXPECT_EQ(FormatLogTime(*state.Stamp(3).logSeconds, false), "00:00:02");

    Feed(state, "$IIRMC,164020,A,4629.919,N,00639.938,E,04.0,252,200808,,,A*4D", 4);
    EXPECT_TRUE(state.LogDated());
    ASSERT_TRUE(state.Stamp(4).logSeconds);
    EXPECT_EQ(FormatLogTime(*state.Stamp(4).logSeconds, true), "2008-08-20T16:40:20Z");
}

struct HeadingCase
{
    const char* name;
    SHeading reading;
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;
};

void PrintTo(const HeadingCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeadingDerivationTest : public testing::TestWithParam<HeadingCase>
{
};

TEST_P(HeadingDerivationTest, TrueAndMagnetic)
{
    const HeadingCase& c = GetParam();
    CInstrumentState state(5);
    state.Apply(c.reading, state.Stamp(0));
    const SStamp now = state.Stamp(1);
    ExpectNear(state.HeadingTrue(now), c.headingTrue, "true heading");
    ExpectNear(state.HeadingMagnetic(now), c.headingMagnetic, "magnetic heading");
}

const HeadingCase kHeadingCases[] = {
    {"TrueFromMagneticEast", {std::nullopt, 100, 5}, 105, 100},
    {"TrueFromMagneticWest", {std::nullopt, 100, -5}, 95, 100},
    {"TrueFromMagneticWrapsPast360", {std::nullopt, 350, 15}, 5, 350},
    {"TrueFromMagneticWrapsBelow0", {std::nullopt, 5, -10}, 355, 5},
    {"MagneticFromTrueEast", {10, std::nullopt, 15}, 10, 355},
    {"MagneticFromTrueWest", {350, std::nullopt, -15}, 350, 5},
    {"BothGiven", {200, 190, 5}, 200, 190},
    {"MagneticWithoutVariation", {std::nullopt, 100, std::nullopt}, std::nullopt, 100},
    {"TrueWithoutVariation", {100, std::nullopt, std::nullopt}, 100, std::nullopt},
    {"VariationAlone", {std::nullopt, std::nullopt, 5}, std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Headings, HeadingDerivationTest, testing::ValuesIn(kHeadingCases),
    [](const testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

TEST(InstrumentStateTest, HeadingAndVariationFromSeparateSentences)
{
    // A variation of 3 degrees west, then a magnetic heading from VHW.
    CInstrumentState state(5);
    state.Apply(SHeading {std::nullopt, std::nullopt, -3.0}, state.Stamp(0));
    Feed(state, "$IIVHW,,,120,M,05.0,N,,", 1);
    EXPECT_EQ(state.HeadingMagnetic(state.Stamp(2)), 120);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(2)), 117);
}

TEST(InstrumentStateTest, StaleVariationGivesNoDerivedHeading)
{
    CInstrumentState state(5);
    state.Apply(SHeading {std::nullopt, std::nullopt, 5.0}, state.Stamp(0));
    Feed(state, "$IIHDM,100.0,M", 8);
    Feed(state, "$IIHDT,200.0,T", 20);
    const SStamp now = state.Stamp(20);
    // The magnetic heading is 12 s old and the variation 20 s: no magnetic heading at all.
    EXPECT_EQ(state.HeadingTrue(now), 200);
    EXPECT_EQ(state.HeadingMagnetic(now), std::nullopt);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(25)), 200);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(25.5)), std::nullopt);
}

TEST(InstrumentStateTest, ResetForgetsEverythingButTheLimit)
{
    CInstrumentState state(5);
    Feed(state, "$IIRMC,164020,A,,,,,,,200808,,", 0);
    Feed(state, "$SDVHW,182.4,T,181.7,M,3.0,N,,", 0);
    Feed(state, "$IIHDG,100,,,3.0,W", 0);
    ASSERT_EQ(state.WaterSpeed(state.Stamp(0)), 3);
    ASSERT_TRUE(state.LogDated());

    state.Reset();
    const SStamp now = state.Stamp(0);
    EXPECT_EQ(now.logSeconds, std::nullopt);
    EXPECT_FALSE(state.LogDated());
    EXPECT_EQ(state.WaterSpeed(now), std::nullopt);
    EXPECT_EQ(state.HeadingTrue(now), std::nullopt);
    EXPECT_EQ(state.HeadingMagnetic(now), std::nullopt);

    // A magnetic heading after the reset finds no variation to make a true one with.
    Feed(state, "$IIHDM,050.0,M", 1);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(1)), std::nullopt);
    // And the limit is still 5 s.
    Feed(state, kWater, 10);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(15)), 5);
    EXPECT_EQ(state.WaterSpeed(state.Stamp(15.5)), std::nullopt);
}

struct VariationCase
{
    const char* name;
    // Sentences fed at 0 s and at 4 s, then the headings asked for at 7 s (max age 5).
    std::vector<std::string> atZero;
    std::vector<std::string> atFour;
    // The boat file's, and that of --variation.
    std::optional<double> fallbackVariation;
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;
    std::optional<double> variationUsed;
    std::optional<double> givenVariation = std::nullopt;
};

void PrintTo(const VariationCase& c, std::ostream* out)
{
    *out << c.name;
}

class VariationTest : public testing::TestWithParam<VariationCase>
{
};

// The true heading when the instruments give it; else the magnetic one plus the variation the
// user gives, else that of HDG, else of RMC, else the boat file's; and the other way round.
TEST_P(VariationTest, HeadingsAndTheVariationUsed)
{
    const VariationCase& c = GetParam();
    CInstrumentState state(5, c.fallbackVariation, c.givenVariation);
    for (const std::string& line : c.atZero)
        Feed(state, line, 0);
    for (const std::string& line : c.atFour)
        Feed(state, line, 4);
    const SHeadings headings = state.Headings(state.Stamp(7));
    ExpectNear(headings.headingTrue, c.headingTrue, "true heading");
    ExpectNear(headings.headingMagnetic, c.headingMagnetic, "magnetic heading");
    ExpectNear(headings.variationUsed, c.variationUsed, "variation used");
}

const std::string kHdgWithVariation = "$IIHDG,100.0,,,2.0,E";
const std::string kHdgWithoutVariation = "$IIHDG,100.0,,,,";
const std::string kRmcVariationWest = "$GPRMC,120000,A,,,,,,,,3.0,W";
const std::string kRmcWithoutVariation = "$GPRMC,120000,A,,,,,,,,,";

const VariationCase kVariationCases[] = {
    {"HdtAlone", {}, {"$IIHDT,050.0,T"}, std::nullopt, 50, std::nullopt, std::nullopt},
    {"HdtAndHdmNeedNoVariation", {}, {"$IIHDT,050.0,T", kHdgWithVariation}, 10, 50, 100,
        std::nullopt},
    {"HdgVariation", {}, {kHdgWithVariation}, std::nullopt, 102, 100, 2},
    {"RmcVariation", {}, {kRmcVariationWest, kHdgWithoutVariation}, std::nullopt, 97, 100, -3},
    {"HdgVariationBeforeRmc", {}, {kRmcVariationWest, kHdgWithVariation}, std::nullopt, 102, 100,
        2},
    {"UserVariationLast", {}, {kRmcWithoutVariation, kHdgWithoutVariation}, 4.5, 104.5, 100, 4.5},
    {"RmcBeforeUser", {}, {kRmcVariationWest, kHdgWithoutVariation}, 4.5, 97, 100, -3},
    // Log times: the RMC at 12:00:00, the HDG at 12:00:06 by the ZDA before it, so the RMC's
    // variation is 6 s old and the user's is used.
    {"StaleRmcVariation", {kRmcVariationWest}, {"$GPZDA,120006,,,,,", kHdgWithoutVariation}, 4.5,
        104.5, 100, 4.5},
    {"MagneticFromTrue", {}, {"$IIHDT,001.0,T"}, 3, 1, 358, 3},
    {"NoVariation", {}, {kHdgWithoutVariation}, std::nullopt, std::nullopt, 100, std::nullopt},
    // A heading older than the limit is not used, nor is what came from it.
    {"StaleHeading", {kHdgWithVariation}, {}, 4.5, std::nullopt, std::nullopt, std::nullopt},
    // A Signal K server writes a variation of 0.00,E when it knows none.
    {"GivenBeforeHdg", {}, {"$IIHDG,19.00,,,0.00,E"}, std::nullopt, 20.5, 19, 1.5, 1.5},
    {"GivenBeforeRmc", {}, {kRmcVariationWest, kHdgWithoutVariation}, 4.5, 101.5, 100, 1.5, 1.5},
    {"GivenBeforeFallback", {}, {kHdgWithoutVariation}, 4.5, 101.5, 100, 1.5, 1.5},
    {"GivenMagneticFromTrue", {}, {"$IIHDT,001.0,T"}, std::nullopt, 1, 359.5, 1.5, 1.5},
    {"GivenNotNeededWithBoth", {}, {"$IIHDT,050.0,T", kHdgWithVariation}, std::nullopt, 50, 100,
        std::nullopt, 1.5},
};

INSTANTIATE_TEST_SUITE_P(Sources, VariationTest, testing::ValuesIn(kVariationCases),
    [](const testing::TestParamInfo<VariationCase>& info) { return std::string(info.param.name); });

TEST(InstrumentStateTest, UserVariationSurvivesReset)
{
    CInstrumentState state(5, -7.0);
    Feed(state, "$IIHDM,100.0,M", 0);
    state.Reset();
    Feed(state, "$IIHDM,100.0,M", 1);
    EXPECT_EQ(state.HeadingTrue(state.Stamp(1)), 93);
}

} // namespace
