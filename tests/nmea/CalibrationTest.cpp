/*
 * Builds synthetic races with known instrument errors, reads their logs through the calibrator and
 * checks that the errors are found again. A plan sets the errors and conditions, MakeSyntheticLog
 * turns it into sentences, and Calibrate feeds the text through a stream processor into one
 * calibrator, then returns the fit, the manoeuvres and the report together. The parameterised
 * suites vary errors, length, wind, current and days, while the single tests pin down properties
 * such as repeatability and what happens without a heading or a log time. Expected values come
 * from the plan itself, so changing a plan changes what its test demands.
 */
#include "Calibrator.h"
#include "CsvWriter.h"
#include "LogReading.h"
#include "LogTime.h"
#include "NmeaTestSupport.h"
#include "SyntheticLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using NmeaTest::SSailingPlan;

// The results of one run, held by value because the calibrator they come from is local to
// Calibrate and gone when it returns.
struct SCalibrated
{
    SCalibration calibration;
    std::vector<SManoeuvre> manoeuvres;
    std::string report;
};

// The logs read in turn, each a log of its own, as --calibrate reads files.
SCalibrated Calibrate(
    const std::vector<std::string>& logs, const SInstrumentCorrections& given = {})
{
    CCalibrator calibrator(given);
    SReadingRules rules;
    rules.corrections = given;
    // The processor is handed the calibrator's address, so the calibrator is declared first and,
    // as locals go in reverse order, destroyed last.
    CStreamProcessor processor(rules, {&calibrator});
    // One processor and one calibrator take all the logs, so manoeuvres from several logs enter a
    // single fit, which is made only after the last log is read.
    for (const std::string& log : logs)
        NmeaTest::ReadLog(processor, log);
    // Braces evaluate from left to right, so the fit is made before the manoeuvres are fetched.
    // The report stays empty here because it is written from the finished calibration.
    SCalibrated result {calibrator.Calibrate(), calibrator.Manoeuvres(), {}};
    result.report = calibrator.Report(result.calibration);
    return result;
}

// The offset and factor are stated as the corrections the fit should find: the tests compare the
// found values with them directly, with no change of sign or reciprocal. The anemometer's
// awsFactor in the coverage test goes the other way, its correction being 1 / awsFactor.
SSailingPlan Plan(unsigned seed, double offset, double factor)
{
    SSailingPlan plan;
    plan.seed = seed;
    plan.hours = 4;
    plan.awaOffset = offset;
    plan.stwFactor = factor;
    return plan;
}

// The acceptance of the fit on synthetic logs.
constexpr double kOffsetTolerance = 0.3;
// With 1.05 put in, 1.04 to 1.06 is accepted. The smallest errors tried, a factor of 0.98 and an
// offset of 0.7, still lie outside their tolerances from no correction at all, so a fit that did
// nothing would fail.
constexpr double kFactorTolerance = 0.01;

struct RecoveryCase
{
    const char* name;
    unsigned seed;
    double offset, factor;
    SSailingPlan::Heading heading;
    SSailingPlan::Clock clock;
};

// GoogleTest finds this overload through the type's namespace. Without it a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const RecoveryCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalibrationRecoveryTest : public testing::TestWithParam<RecoveryCase>
{
};

TEST_P(CalibrationRecoveryTest, FindsTheErrorsPutIn)
{
    // Each case pairs an error with a source of heading and a clock sentence, so the fit is tried
    // on different ways of getting the same data.
    const RecoveryCase& c = GetParam();
    SSailingPlan plan = Plan(c.seed, c.offset, c.factor);
    // Long enough for the offset to be known to the precision it is used to.
    plan.hours = 6;
    plan.heading = c.heading;
    plan.clock = c.clock;
    // ZDA gives the time alone: the speed and course over ground come as VTG.
    plan.vtg = c.clock == SSailingPlan::Clock::kZda;
    const SCalibrated result = Calibrate({NmeaTest::MakeSyntheticLog(plan).text});
    const SCalibration& cal = result.calibration;
    // At least ten manoeuvres an hour over the six hours; with far fewer, the tolerances below
    // would test luck more than the fit.
    EXPECT_GE(result.manoeuvres.size(), 60u);
    EXPECT_NEAR(cal.found.awaOffset, c.offset, kOffsetTolerance);
    // From the speed over ground, which the wind's errors do not reach.
    ASSERT_TRUE(cal.speed.Fitted()) << cal.speed.notFitted;
    // A factor that was not fitted stays at exactly 1, so the assertion before this line ends the
    // test with the reason for the missing fit rather than with a puzzling number.
    EXPECT_NEAR(cal.found.stwFactor, c.factor, kFactorTolerance);
    // Where the errors are larger than the wind's wandering, the corrections show.
    if (std::fabs(c.factor - 1) >= 0.05) {
        // The jump of the true wind direction is the measure used for the log's factor. The case
        // with 0.98 is only 0.02 from 1 and skips this check; the other four are at least 0.05
        // away.
        EXPECT_LT(cal.after.jump, cal.before.jump);
    }
    if (std::fabs(c.offset) >= 3) {
        // The mirror of the true wind angle is the measure used for the vane. An offset of 0.7 is
        // below the limit of 3, so that case makes no claim here.
        EXPECT_LT(cal.after.mirror, cal.before.mirror);
    }
    EXPECT_NE(result.report.find("The estimate rests on "), std::string::npos) << result.report;
}

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Logs, CalibrationRecoveryTest,
    testing::Values(RecoveryCase {"VaneStarboardLogLowHdg", 1, 3, 1.05, SSailingPlan::Heading::kHdg,
                        SSailingPlan::Clock::kRmc},
        RecoveryCase {"VanePortLogHighHdt", 2, -3, 0.95, SSailingPlan::Heading::kHdt,
            SSailingPlan::Clock::kZda},
        RecoveryCase {
            "LargeVhwHeading", 3, 6, 0.92, SSailingPlan::Heading::kVhw, SSailingPlan::Clock::kRmc},
        RecoveryCase {
            "LargeOtherWays", 4, -6, 1.08, SSailingPlan::Heading::kHdg, SSailingPlan::Clock::kZda},
        RecoveryCase {
            "Small", 5, 0.7, 0.98, SSailingPlan::Heading::kHdt, SSailingPlan::Clock::kRmc}),
    [](const testing::TestParamInfo<RecoveryCase>& info) { return info.param.name; });

// With no heading there is no true wind direction to compare across a manoeuvre and no course to
// set against the speed over ground. The offset must still come out within the usual tolerance,
// while the factor is left alone.
TEST(CalibrationTest, WithoutHeadingTheMirrorAloneGivesTheOffset)
{
    SSailingPlan plan = Plan(6, -4, 1.06);
    plan.heading = SSailingPlan::Heading::kNone;
    const SCalibrated result = Calibrate({NmeaTest::MakeSyntheticLog(plan).text});
    const SCalibration& c = result.calibration;
    EXPECT_NEAR(c.found.awaOffset, -4, kOffsetTolerance);
    EXPECT_FALSE(c.speed.Fitted());
    // Compared exactly, because an unfitted factor is the untouched neutral value and not an
    // estimate near it.
    EXPECT_EQ(c.found.stwFactor, 1);
    // An unknown jump is NaN, not 0, which would read as a perfectly steady wind. NaN equals
    // nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(result.calibration.before.jump));
    // The text starts and ends with a line break, so the whole line must match, including both
    // reasons: too few steady stretches, and no heading for the manoeuvres.
    EXPECT_NE(result.report.find("\nstw-factor: not fitted (only 0 steady stretches with a heading "
                                 "and a speed and course over ground, and at least 30 are needed; "
                                 "from the manoeuvres: without a heading only the mirror of the "
                                 "true wind angle is known)\n"),
        std::string::npos)
        << result.report;
    EXPECT_NE(result.report.find("twd-jump-after: nan degrees\n"), std::string::npos);
    EXPECT_NE(result.report.find("without a heading the steadiness of the wind cannot be told.\n"),
        std::string::npos);
}

TEST(CalibrationTest, ManoeuvresAreTheTacksAndGybesSailed)
{
    const NmeaTest::SSyntheticLog log = NmeaTest::MakeSyntheticLog(Plan(7, 2, 1.03));
    const SCalibrated result = Calibrate({log.text});
    std::size_t matched = 0;
    // Goes from found to sailed: each manoeuvre found must lie within 5 seconds of one of the same
    // kind in the plan's own list, so an invented one or a tack taken for a gybe fails at its log
    // time.
    for (const SManoeuvre& found : result.manoeuvres) {
        bool near = false;
        for (const NmeaTest::SSyntheticManoeuvre& sailed : log.manoeuvres)
            near = near
                || (std::fabs(found.seconds - sailed.seconds) <= 5 && found.gybe == sailed.gybe);
        EXPECT_TRUE(near) << FormatLogTime(found.seconds, true);
        // A bool adds 0 or 1, so this counts the found manoeuvres that have a partner, for the
        // check that next to none were missed.
        matched += near;
        EXPECT_TRUE(found.dated);
    }
    // Only the last one is cut off by the end of the log.
    EXPECT_GE(matched + 1, log.manoeuvres.size());
    std::size_t gybes = 0;
    for (const SManoeuvre& found : result.manoeuvres)
        gybes += found.gybe;
    // More than 20 of each kind, so that matching the kind is tested on both tacks and gybes.
    EXPECT_GT(gybes, 20u);
    EXPECT_GT(result.manoeuvres.size() - gybes, 20u);
}

TEST(CalibrationTest, GivenCorrectionsLeaveTheRestToFind)
{
    const std::string log = NmeaTest::MakeSyntheticLog(Plan(8, 3, 1.05)).text;
    // The race needs 3 and 1.05, of which 1 and 1.02 are given beforehand. A result holding only
    // the remainder would be near 2 and 1.03, outside both tolerances below.
    const SCalibrated result = Calibrate({log}, SInstrumentCorrections::VaneAndLog(1, 1.02));
    // The whole corrections, whatever was given; the report tells what remains beyond it.
    const SInstrumentCorrections& found = result.calibration.found;
    EXPECT_NEAR(found.awaOffset, 3, kOffsetTolerance);
    EXPECT_NEAR(found.stwFactor, 1.05, kFactorTolerance);
    const std::size_t at = result.report.find("\nIn all, with the corrections given: ");
    ASSERT_NE(at, std::string::npos) << result.report;
    double offset = 0, factor = 0;
    // The pointer is moved to the line found above, and sscanf returns the number of values it
    // read, so 2 means that both options were there. The printed line is thus checked as numbers,
    // not only as text.
    ASSERT_EQ(std::sscanf(result.report.c_str() + at,
                  "\nIn all, with the corrections given: --awa-offset %lf --stw-factor %lf",
                  &offset, &factor),
        2);
    EXPECT_NEAR(offset, 3, kOffsetTolerance);
    EXPECT_NEAR(factor, 1.05, kFactorTolerance);
    // The printed values may differ from the fitted ones by rounding only: a figure rounded to
    // hundredths is off by at most 0.005, one rounded to thousandths by at most 0.0005.
    EXPECT_NEAR(offset, found.awaOffset, 0.006);
    EXPECT_NEAR(factor, found.stwFactor, 0.0006);
}

// The manoeuvres are judged on the readings as they came: corrections given or found never
// change which count, and the corrections found are the same whole ones.
TEST(CalibrationTest, CorrectionsGivenChangeNotWhichManoeuvresCount)
{
    const std::string log = NmeaTest::MakeSyntheticLog(Plan(13, 9, 1.12)).text;
    const SCalibrated plain = Calibrate({log});
    // These corrections are far from right: the offset given is 15 degrees from the one put in and
    // on the other side of zero, and the factor is below 1 where 1.12 is needed. A choice of
    // manoeuvres made on corrected readings would be likely to change.
    const SCalibrated given = Calibrate({log}, SInstrumentCorrections::VaneAndLog(-6, 0.85));
    // Asserted, not expected, because the loop below indexes both lists by the same i.
    ASSERT_EQ(given.manoeuvres.size(), plain.manoeuvres.size());
    for (std::size_t i = 0; i < plain.manoeuvres.size(); ++i)
        EXPECT_EQ(given.manoeuvres[i].seconds, plain.manoeuvres[i].seconds) << i;
    // Not exact equality: the two fits start from different corrections and reach the same whole
    // through different arithmetic, so the last digits may differ.
    EXPECT_NEAR(given.calibration.found.awaOffset, plain.calibration.found.awaOffset, 1e-6);
    EXPECT_NEAR(given.calibration.found.stwFactor, plain.calibration.found.stwFactor, 1e-9);
    // Judged against the fit's own stated error, three times over, and not against the fixed
    // tolerance used for the other races.
    EXPECT_NEAR(plain.calibration.found.awaOffset, 9, 3 * plain.calibration.wind.offset.error);
}

// The tolerances are those of the undisturbed races, so shifts and wider boards may not cost
// accuracy beyond what is accepted there.
TEST(CalibrationTest, WindShiftsAndWiderBoardsHardlyMoveIt)
{
    SSailingPlan plan = Plan(9, -3, 0.95);
    plan.suddenShiftEvery = 5;
    plan.widerBoardEvery = 7;
    const SCalibrated result = Calibrate({NmeaTest::MakeSyntheticLog(plan).text});
    EXPECT_NEAR(result.calibration.found.awaOffset, -3, kOffsetTolerance);
    EXPECT_NEAR(result.calibration.found.stwFactor, 0.95, kFactorTolerance);
}

// A leeway coefficient of 0, the default, makes the test leave all the heel settings of the plan
// alone; only a case that names one gets heel sentences in its log.
struct CoverageCase
{
    const char* name;
    double hours;
    double currentDrift;
    // The boat's leeway, from its heel as XDR gives it.
    double leewayCoefficient = 0;
};

void PrintTo(const CoverageCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalibrationCoverageTest : public testing::TestWithParam<CoverageCase>
{
};

// Twice the stated error holds the truth about 19 times in 20. Errors that took each stretch of
// the log, or each mark rounding, as independent of its neighbours would hold it far less often:
// the stretches of one current share its wandering, the wind and the sea.
TEST_P(CalibrationCoverageTest, TwiceTheStatedErrorHoldsTheTruth)
{
    // Each race may miss by chance, so the count over several is judged. If each holds 19 times in
    // 20, two or more misses in four come about one time in 70.
    constexpr unsigned kSeeds = 4;
    unsigned factorHeld = 0, windRaces = 0, windHeld = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        // Odd seeds read with a factor of 1.05 and even ones with 0.95, so an error stated too
        // small in either direction is noticed.
        SSailingPlan plan = Plan(seed, 3, seed % 2 ? 1.05 : 0.95);
        plan.hours = GetParam().hours;
        plan.awsFactor = 1.05;
        plan.currentDrift = GetParam().currentDrift;
        plan.currentSet = 70;
        plan.currentTurnPerHour = 30;
        if (GetParam().leewayCoefficient != 0) {
            plan.heelScale = 1.5;
            plan.leewayCoefficient = GetParam().leewayCoefficient;
            plan.heelSentence = SSailingPlan::HeelSentence::kHeel;
        }
        const SCalibration c = Calibrate({NmeaTest::MakeSyntheticLog(plan).text}).calibration;
        // A fit without a finite error would compare as false below and pass for a plain miss, so
        // it stops the test here with its reason.
        ASSERT_TRUE(std::isfinite(c.speed.factor.error)) << c.speed.notFitted;
        factorHeld += std::fabs(c.speed.factor.value - plan.stwFactor) <= 2 * c.speed.factor.error;
        // The wind speed factor undoes the anemometer's, fitted or not.
        if (std::isfinite(c.windSpeed.factor.error)) {
            // Races whose wind speed factor was not fitted are left out of both counts and so are
            // neither hits nor misses. For the anemometer's 1.05 the factor sought is 1 / 1.05,
            // about 0.952.
            ++windRaces;
            windHeld += std::fabs(c.windSpeed.factor.value - 1 / plan.awsFactor)
                <= 2 * c.windSpeed.factor.error;
        }
    }
    // One miss in four races is what 19 in 20 gives one time in six.
    EXPECT_GE(factorHeld, kSeeds - 1);
    // One miss is allowed here too. The 1 is added on the left because the counts are unsigned:
    // with no race fitted, windRaces - 1 would wrap round to a huge number.
    EXPECT_GE(windHeld + 1, windRaces);
}

INSTANTIATE_TEST_SUITE_P(Logs, CalibrationCoverageTest,
    testing::Values(CoverageCase {"FortyMinutes", 2.0 / 3, 0}, CoverageCase {"Hour", 1, 0},
        CoverageCase {"ThreeHours", 3, 0}, CoverageCase {"ThreeHoursInACurrent", 3, 1},
        CoverageCase {"Leeway", 3, 0, 10}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return info.param.name; });

// One condition that spoils a race and a piece of the sentence that must then appear in the
// verdict. The ground track is in the log unless a case turns it off, as the one that needs the
// factor to come from the jumps does.
struct DoubtCase
{
    const char* name;
    double hours, windShift;
    SSailingPlan::Heading heading;
    int widerBoardEvery;
    const char* doubt;
    bool groundTrack = true;
};

void PrintTo(const DoubtCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalibrationDoubtTest : public testing::TestWithParam<DoubtCase>
{
};

// Still the whole report, and a plain word of doubt; the exact form of its lines is the
// command line's test.
TEST_P(CalibrationDoubtTest, ReportsAndSaysItCannotBeTrusted)
{
    // Seed and errors are the same in all cases, so the doubt expected comes from the conditions
    // set below.
    SSailingPlan plan = Plan(10, 3, 1.05);
    plan.hours = GetParam().hours;
    plan.windShift = GetParam().windShift;
    plan.heading = GetParam().heading;
    plan.widerBoardEvery = GetParam().widerBoardEvery;
    plan.groundTrack = GetParam().groundTrack;
    const SCalibrated result = Calibrate({NmeaTest::MakeSyntheticLog(plan).text});
    // The line break before each key ties it to the start of a line, so the same words inside a
    // sentence do not count; a key that is missing or printed twice fails.
    for (const char* key : {"manoeuvres: ", "awa-offset: ", "stw-factor: ", "twd-jump-before: ",
             "twd-jump-after: ", "twa-mirror-before: ", "twa-mirror-after: "})
        EXPECT_EQ(NmeaTest::Occurrences(result.report, std::string("\n") + key), 1u) << key;
    const std::size_t verdict = result.report.find("\nThe estimate cannot be trusted: ");
    ASSERT_NE(verdict, std::string::npos) << result.report;
    // Searched from the verdict onwards, since a short text such as "only " can also stand
    // earlier, in the reason why a factor was not fitted.
    EXPECT_NE(result.report.find(GetParam().doubt, verdict), std::string::npos) << result.report;
}

INSTANTIATE_TEST_SUITE_P(Logs, CalibrationDoubtTest,
    testing::Values(DoubtCase {"FewManoeuvres", 0.2, 1, SSailingPlan::Heading::kHdg, 0, "only "},
        DoubtCase {"ShiftyWind", 4, 20, SSailingPlan::Heading::kHdg, 0,
            "the corrections do not hold for manoeuvres left out of the fit"},
        DoubtCase {"OffsetImprecise", 1, 1, SSailingPlan::Heading::kHdg, 0,
            "the vane offset is known only to +- "},
        DoubtCase {"FactorFromTheJumpsImprecise", 2, 1, SSailingPlan::Heading::kHdg, 0,
            "the log's factor is known only to +- ", false},
        DoubtCase {"NoHeadingNoMirror", 4, 1, SSailingPlan::Heading::kNone, 3,
            "the wind or the sailing was unsteady"}),
    [](const testing::TestParamInfo<DoubtCase>& info) { return info.param.name; });

// The race sailed again the next day: the dates of its RMC sentences moved on by one.
std::string NextDay(const std::string& log)
{
    std::string moved;
    std::size_t from = 0;
    while (from < log.size()) {
        // For a last line without a line end, find gives npos, and substr then takes all that is
        // left.
        const std::size_t end = log.find("\r\n", from);
        std::string line = log.substr(from, end - from);
        from = end == std::string::npos ? log.size() : end + 2;
        // An RMC date is day, month, year: 150624 is 15 June 2024. The commas on both sides keep
        // the digits from matching inside another field, and make the piece replaced 8 characters
        // long.
        const std::size_t date = line.find(",150624,");
        if (line.rfind("$GPRMC,", 0) == 0 && date != std::string::npos) {
            line.replace(date, 8, ",160624,");
            // The checksum covers the date, so it has to be made anew. What is passed on is the
            // text between the dollar sign and the asterisk, without either.
            line = NmeaTest::Checked(line.substr(1, line.find('*') - 1));
        }
        moved += line + "\r\n";
    }
    return moved;
}

struct DaysCase
{
    const char* name;
    double secondOffset;
    bool agree;
};

void PrintTo(const DaysCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalibrationDaysTest : public testing::TestWithParam<DaysCase>
{
};

// A vane moved between two days gives offsets apart by more than their errors: the report
// says the days disagree, and the error of the whole grows by their spread.
TEST_P(CalibrationDaysTest, DaysAgreeOrAreSaidNotTo)
{
    // Both days share the factor 1.04 and differ in seed, so only the vane's offset can set them
    // apart.
    const std::string first = NmeaTest::MakeSyntheticLog(Plan(14, 2, 1.04)).text;
    const std::string second
        = NextDay(NmeaTest::MakeSyntheticLog(Plan(15, GetParam().secondOffset, 1.04)).text);
    const SCalibrated result = Calibrate({first, second});
    const SCalibration& c = result.calibration;
    // Asserted because the entries are indexed below; two entries also show that the moved date
    // was read as a day of its own.
    ASSERT_EQ(c.days.size(), 2u) << result.report;
    EXPECT_NEAR(c.days[0].offset.value, 2, kOffsetTolerance);
    EXPECT_NEAR(c.days[1].offset.value, GetParam().secondOffset, kOffsetTolerance);
    EXPECT_EQ(c.offsetDays.agree, GetParam().agree);
    const bool doubted
        = result.report.find("the days disagree: their offsets") != std::string::npos;
    EXPECT_EQ(doubted, !GetParam().agree) << result.report;
    if (!GetParam().agree) {
        // With offsets of 2 and 6 the spread of the days outweighs what either day knows of
        // itself, so joining them must not make the error smaller than the first day's.
        EXPECT_GT(c.wind.offset.error, c.days[0].offset.error);
    }
    EXPECT_NE(result.report.find("\nday 2024-06-16: "), std::string::npos) << result.report;
}

INSTANTIATE_TEST_SUITE_P(Logs, CalibrationDaysTest,
    testing::Values(DaysCase {"SameVane", 2, true}, DaysCase {"VaneMoved", 6, false}),
    [](const testing::TestParamInfo<DaysCase>& info) { return info.param.name; });

TEST(CalibrationTest, SameLogTwiceGivesTheSame)
{
    const std::string log = NmeaTest::MakeSyntheticLog(Plan(11, 2, 0.96)).text;
    // The second run reads the same text twice through one calibrator. The values below are
    // compared exactly: repeated manoeuvres must be dropped before the fit, for if they were
    // weighed twice the stated error would shrink.
    const SCalibrated once = Calibrate({log}), twice = Calibrate({log, log});
    EXPECT_EQ(twice.manoeuvres.size(), once.manoeuvres.size());
    const SCalibration &a = once.calibration, &b = twice.calibration;
    EXPECT_EQ(b.found.awaOffset, a.found.awaOffset);
    EXPECT_EQ(b.found.stwFactor, a.found.stwFactor);
    EXPECT_EQ(b.wind.offset.error, a.wind.offset.error);
    EXPECT_EQ(b.after.jump, a.after.jump);
    EXPECT_EQ(b.after.mirror, a.after.mirror);
    EXPECT_NE(twice.report.find("\n" + std::to_string(once.manoeuvres.size())
                  + " manoeuvres were found again in another log and count once.\n"),
        std::string::npos)
        << twice.report;
}

TEST(CalibrationTest, HalvesGiveTheSameAsTheWhole)
{
    const std::string log = NmeaTest::MakeSyntheticLog(Plan(12, -2, 1.04)).text;
    // At the start of an RMC near the middle.
    const std::size_t cut = log.find("$GPRMC", log.size() / 2);
    ASSERT_NE(cut, std::string::npos);
    const SCalibrated whole = Calibrate({log});
    // The halves are read as two logs in one run, and the second begins with an RMC, so it has a
    // time from its first sentence.
    const SCalibrated halves = Calibrate({log.substr(0, cut), log.substr(cut)});
    // A manoeuvre whose stretches the cut falls into is lost.
    EXPECT_GE(halves.manoeuvres.size() + 1, whole.manoeuvres.size());
    // Cutting a log can lose a manoeuvre but must never add one.
    EXPECT_LE(halves.manoeuvres.size(), whole.manoeuvres.size());
    const SCalibration &a = whole.calibration, &b = halves.calibration;
    // The loss of one manoeuvre may move the fit, but by no more than the error the whole log
    // states for itself.
    EXPECT_NEAR(b.found.awaOffset, a.found.awaOffset, a.wind.offset.error);
    EXPECT_NEAR(b.found.stwFactor, a.found.stwFactor, a.speed.factor.error);
}

TEST(CalibrationTest, TrueWindsWithoutLogTimeAreCountedNotUsed)
{
    // A speed through the water of 5 knots and then an apparent wind make exactly one true wind,
    // and neither sentence carries a time to place it at.
    const SCalibrated result = Calibrate({NmeaTest::Checked("IIVHW,,,,,05.0,N,,") + "\r\n"
        + NmeaTest::Checked("IIMWV,030,R,12,N,A") + "\r\n"});
    EXPECT_TRUE(result.manoeuvres.empty());
    EXPECT_NE(result.report.find("1 true winds without a log time (RMC or ZDA) could not be used."),
        std::string::npos)
        << result.report;
    EXPECT_NE(result.report.find("manoeuvres: 0\nawa-offset: not fitted (no manoeuvres)\n"),
        std::string::npos);
}

} // namespace
