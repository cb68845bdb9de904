/*
 * Checks the way from differences between winds to a printed summary, and from numbers to the text
 * of CSV rows and NMEA sentences. Expected values are worked out by hand or by a second method,
 * such as a sorted percentile or std::to_chars, so that the code is not measured against itself.
 * Small builders make rows of wind data, which the tests hand to a summary or a writer. The
 * writers put their text through a sink into a string, which is then compared whole. A writer test
 * that reuses its string clears it between steps, since output is appended.
 */
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "FieldFormat.h"
#include "LineSink.h"
#include "LogTime.h"
#include "NmeaTestSupport.h"
#include "NmeaWriter.h"
#include "QuantileHistogram.h"
#include "Sentence.h"
#include "SentenceDecoding.h"
#include "TrueWind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Equal to nothing, itself included, so the tests look for it with std::isnan or by the empty text
// or missing count it leads to.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The values are added in the order given, sorted or not. The rank is p / 100 * (n - 1), counted
// from 0: for five values and p = 25 it is 1, the second smallest.
struct PercentileCase
{
    std::vector<double> values;
    double p;
    double expected;
};

TEST(QuantileHistogramTest, LinearBetweenNearestRanks)
{
    // A rank between two values mixes them: {1, 2, 3, 4} at 50 has rank 1.5, hence 2.5. In {2, 2,
    // 2, 9} rank 1.5 falls between two equal values, so the 9 has no pull.
    const PercentileCase cases[] = {
        {{1, 2, 3, 4, 5}, 50, 3},
        {{1, 2, 3, 4, 5}, 0, 1},
        {{1, 2, 3, 4, 5}, 100, 5},
        {{1, 2, 3, 4, 5}, 25, 2},
        // Rank 3.8: 4 + 0.8 * (5 - 4).
        {{1, 2, 3, 4, 5}, 95, 4.8},
        {{5, 3, 1, 4, 2}, 95, 4.8},
        {{10, 20}, 50, 15},
        // Rank 0.95: 10 + 0.95 * 10.
        {{20, 10}, 95, 19.5},
        {{1, 2, 3, 4}, 50, 2.5},
        {{7}, 50, 7},
        {{7}, 95, 7},
        {{2, 2, 2, 9}, 50, 2},
        // Values off the grid are counted at its nearest point: 0.0004 at 0, 0.0016 at 0.002.
        {{0.0004, 0.0016}, 50, 0.001},
        // Outside the range, at its nearer end.
        {{-3, 150}, 0, 0},
        {{-3, 150}, 100, 100},
    };
    for (const PercentileCase& c : cases) {
        // A new histogram for each case, as values add up. Whole numbers lie on the grid of 0.002
        // (1 is 500 steps), so they are not moved by the counting and the narrow tolerance below
        // can hold.
        CQuantileHistogram histogram(0.002, 100);
        for (double value : c.values)
            histogram.Add(value);
        EXPECT_EQ(histogram.Count(), c.values.size());
        EXPECT_NEAR(histogram.Percentile(c.p), c.expected, 1e-9)
            << "p" << c.p << " of " << c.values.size() << " values";
    }
}

TEST(QuantileHistogramTest, NoValuesIsNotANumber)
{
    EXPECT_TRUE(std::isnan(CQuantileHistogram(0.1, 10).Percentile(50)));
}

// Many values spread over the whole range and bunched near 0, as differences are: each
// percentile within half a step of the exact one.
TEST(QuantileHistogramTest, WithinHalfAStepOfTheExactPercentile)
{
    // The fixed seed makes a failure repeatable. The engine's sequence is set by the standard but
    // the distributions' results are not, so values may differ between libraries; the bound
    // checked has to hold for whatever they yield.
    std::mt19937_64 random(20260114);
    std::uniform_real_distribution<double> anywhere(0, 180);
    std::exponential_distribution<double> nearZero(1.5);
    for (const std::size_t n : {1u, 2u, 3u, 10u, 1001u, 100000u}) {
        std::vector<double> values;
        CQuantileHistogram histogram(0.0001, 180);
        for (std::size_t i = 0; i < n; ++i) {
            // Every fourth value is spread evenly, the others have a mean of 1 / 1.5, about 0.67.
            // The cap at 180 matters: a larger value would be counted at the histogram's end but
            // kept as it is in the sorted list, and the two would differ by more than half a step.
            values.push_back(i % 4 == 0 ? anywhere(random) : std::min(nearZero(random), 180.0));
            histogram.Add(values.back());
        }
        // Counting moves a value by at most 0.00005, half of the 0.0001 step. Interpolation is a
        // weighted mean of two such values, so it adds no error of its own; the 1e-12 is for
        // floating-point rounding.
        for (const double p : {0.0, 5.0, 50.0, 95.0, 99.9, 100.0})
            EXPECT_NEAR(
                histogram.Percentile(p), NmeaTest::SortedPercentile(values, p), 0.00005 + 1e-12)
                << "p" << p << " of " << n << " values";
    }
}

// A pair of a computed true wind, signed off the bow, and the instruments' own, 0 to 360
// clockwise.
SComparedWind PairOf(
    double computedSigned, double computedKnots, double instrumentClockwise, double instrumentKnots)
{
    SComparedWind row;
    // The computed wind holds a side and a size from 0 to 180, so the sign is split off: -10
    // becomes port and 10. An angle of 0 counts as starboard.
    row.computed.wind.port = computedSigned < 0;
    row.computed.wind.angle = std::fabs(computedSigned);
    row.computed.wind.knots = computedKnots;
    row.instruments = SInstrumentTrueWind {instrumentClockwise, instrumentKnots};
    return row;
}

TEST(DifferenceSummaryTest, AngleDifferencesTheShorterWayRound)
{
    const struct
    {
        const char* what;
        SComparedWind pair;
        double angle, speed;
    } cases[] = {
        {"359 clockwise is 1 to port: 2 from 1 to starboard, not 358", PairOf(1, 10, 359, 10.5), 2,
            0.5},
        {"181 clockwise is 179 to port: 2 across the stern", PairOf(179, 8, 181, 7.25), 2, 0.75},
        {"350 clockwise and 10 to port are the same", PairOf(-10, 6, 350, 6), 0, 0},
        {"45 to starboard and 315 clockwise, 45 to port: 90 over the bow", PairOf(45, 6, 315, 4),
            90, 2},
    };
    for (const auto& c : cases) {
        // With a single pair in a new summary, any percentile is that pair's own difference, so
        // the median reads it back.
        CDifferenceSummary summary;
        summary.OnComparedWind(c.pair);
        ASSERT_EQ(summary.AngleDifferences().Count(), 1u) << c.what;
        EXPECT_NEAR(summary.AngleDifferences().Percentile(50), c.angle, 1e-4) << c.what;
        ASSERT_EQ(summary.SpeedDifferences().Count(), 1u) << c.what;
        EXPECT_NEAR(summary.SpeedDifferences().Percentile(50), c.speed, 1e-5) << c.what;
    }
}

TEST(DifferenceSummaryTest, RowsWithoutInstrumentsAndCalmAngles)
{
    // Both rows go into the same summary, so the counts at the end also show that the first row
    // left nothing behind.
    CDifferenceSummary summary;
    SComparedWind alone = PairOf(30, 10, 30, 10);
    // Without the instruments' wind there is nothing to compare with, and the row must count as no
    // pair rather than as a difference of 0.
    alone.instruments.reset();
    summary.OnComparedWind(alone);
    EXPECT_EQ(summary.SpeedDifferences().Count(), 0u);
    // In a calm the angle is not a number: the speed still counts.
    SComparedWind calm = PairOf(0, 0, 90, 0.5);
    calm.computed.wind.angle = kNaN;
    summary.OnComparedWind(calm);
    EXPECT_EQ(summary.AngleDifferences().Count(), 0u);
    ASSERT_EQ(summary.SpeedDifferences().Count(), 1u);
    EXPECT_NEAR(summary.SpeedDifferences().Percentile(50), 0.5, 1e-5);
}

TEST(DifferenceSummaryTest, ReportGivesPairsMedianAnd95thPercentile)
{
    CDifferenceSummary summary;
    // Angle differences 2, 4 and 6 degrees: median 4, 95th percentile 4 + 0.9 * 2 = 5.8.
    // Speed differences 0.1, 0.2 and 0.5 knots: median 0.20, 95th 0.2 + 0.9 * 0.3 = 0.47.
    summary.OnComparedWind(PairOf(10, 10, 12, 10.1));
    summary.OnComparedWind(PairOf(10, 10, 14, 10.2));
    // Here the instruments read less than the computed wind, unlike in the pairs before. The
    // difference counts by its size, 0.5; with its sign it would be -0.5 and the median would drop
    // to 0.1.
    summary.OnComparedWind(PairOf(10, 10, 16, 9.5));
    EXPECT_EQ(summary.Report(),
        "Instruments' true wind against the computed one, 3 pairs\n"
        "angle: median difference 4.0 degrees, 95th percentile 5.8 degrees\n"
        "speed: median difference 0.20 knots, 95th percentile 0.47 knots\n");
}

TEST(DifferenceSummaryTest, ReportWithoutPairsSaysSo)
{
    CDifferenceSummary summary;
    const std::string report = summary.Report();
    EXPECT_FALSE(report.empty());
    // The wording is left open: the report must say something, but not give a count of pairs as
    // the full one does.
    EXPECT_EQ(report.find("pairs"), std::string::npos) << report;
}

std::string Degrees(const std::optional<double>& value, int decimals)
{
    // The leading x shows that the function appends: if it replaced the text, substr(1) would cut
    // off a character of the result, or throw on an empty string. With nothing appended, substr(1)
    // of "x" is a valid empty string.
    std::string out = "x";
    AppendDegrees(out, value, decimals);
    return out.substr(1);
}

std::string Fixed(double value, int decimals)
{
    std::string out = "x";
    AppendFixed(out, value, decimals);
    return out.substr(1);
}

TEST(FieldFormatTest, Degrees)
{
    // Rounding has to come before the wrap to 0. 359.96 is below 360, but to one decimal it would
    // read 360.0, which is the same direction as 0.0; 359.94 rounds down and stays.
    EXPECT_EQ(Degrees(359.96, 1), "0.0");
    EXPECT_EQ(Degrees(360.0, 1), "0.0");
    EXPECT_EQ(Degrees(359.94, 1), "359.9");
    EXPECT_EQ(Degrees(0.04, 1), "0.0");
    EXPECT_EQ(Degrees(125.36, 1), "125.4");
    EXPECT_EQ(Degrees(359.6, 0), "0");
    EXPECT_EQ(Degrees(359.4, 0), "359");
    EXPECT_EQ(Degrees(36.0, 1), "36.0");
    // A value that is not a number and one that is absent both leave the field empty, so neither
    // can be read as a direction of 0.
    EXPECT_EQ(Degrees(kNaN, 1), "");
    EXPECT_EQ(Degrees(std::nullopt, 1), "");
}

TEST(FieldFormatTest, Fixed)
{
    EXPECT_EQ(Fixed(5.4, 1), "5.4");
    EXPECT_EQ(Fixed(5.4, 2), "5.40");
    EXPECT_EQ(Fixed(14.142, 1), "14.1");
    EXPECT_EQ(Fixed(-135.04, 1), "-135.0");
    // Large values keep all their digits and never turn to an exponent.
    EXPECT_EQ(Fixed(1234567.0, 0), "1234567");
    EXPECT_EQ(Fixed(kNaN, 1), "");
    EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity(), 1), "");
    // The overload for an optional value, with nothing in it, must leave the string untouched.
    std::string out;
    AppendFixed(out, std::optional<double>(), 2);
    EXPECT_EQ(out, "");
}

// std::to_chars rounds the exact decimal expansion of a double; every field is written as it
// would write it, also for ties, negative zeros, large values and many decimals.
std::string ToChars(double value, int decimals)
{
    // The largest double has 309 digits before the point, so sign, point and the 8 decimals used
    // here fit as well. std::to_chars writes no terminating zero, which is why the length is taken
    // from the returned pointer.
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

TEST(FieldFormatTest, FixedAsToChars)
{
    // 2.5 and 0.125 are exact ties. 1.005 only looks like one: the stored double lies just below,
    // so two decimals give 1.00. -0.04 at one decimal keeps its sign as -0.0, and 999999999.6
    // without decimals gains a digit.
    const double cases[] = {0.0, -0.0, 0.05, 0.15, 0.25, 0.35, 2.5, 3.5, -2.5, 0.125, 1.005, -0.04,
        -0.0001, 359.95, 359.96, 9.995, 99.5, 0.5, 1.5, 1e-7, 999999999.4, 999999999.6, 1e9,
        1.25e15, -7.75e20, 5e-324, 123456.789};
    for (const double value : cases) {
        for (int decimals = 0; decimals <= 8; ++decimals)
            EXPECT_EQ(Fixed(value, decimals), ToChars(value, decimals)) << value << " " << decimals;
    }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> angle(-400, 400);
    std::uniform_int_distribution<int> hundredths(-40000, 40000);
    for (int i = 0; i < 100000; ++i) {
        // Decimals go round in fours and the offset below in threes, so each number of decimals
        // meets each offset of -0.005, 0 and 0.005. With two decimals, 12.34 + 0.005 is such a
        // near tie.
        const int decimals = i % 4;
        // Values near the ties of the decimals written, as numbers read from sentences are.
        const double near = hundredths(random) / 100.0 + 0.005 * (i % 3 - 1);
        // The assertion ends the test at the first mismatch, where an expectation could print one
        // for each of the 200000 values.
        for (const double value : {angle(random), near})
            ASSERT_EQ(Fixed(value, decimals), ToChars(value, decimals)) << value << " " << decimals;
    }
}

TEST(FormatLogTimeTest, WithAndWithoutDate)
{
    // 2008-08-20 is day 14111; 16:40:20 is 60020 s into it.
    EXPECT_EQ(FormatLogTime(14111 * 86400.0 + 60020, true), "2008-08-20T16:40:20Z");
    EXPECT_EQ(FormatLogTime(60020, false), "16:40:20");
    EXPECT_EQ(FormatLogTime(0, true), "1970-01-01T00:00:00Z");
    EXPECT_EQ(FormatLogTime(0, false), "00:00:00");
    // 2000-02-29 is day 10957 + 31 + 28, and 2000-03-01 the day after.
    EXPECT_EQ(FormatLogTime(11016 * 86400.0 + 86399, true), "2000-02-29T23:59:59Z");
    EXPECT_EQ(FormatLogTime(11017 * 86400.0, true), "2000-03-01T00:00:00Z");
    // Day 10956 is the one before 2000-01-01, and 3723 s is 1 h, 2 min and 3 s, so each field
    // needs its leading zero.
    EXPECT_EQ(FormatLogTime(10956 * 86400.0 + 3723, true), "1999-12-31T01:02:03Z");
    // A log without a date that went past midnight shows the time of day.
    EXPECT_EQ(FormatLogTime(86400 + 2, false), "00:00:02");
}

// The fraction is written with two digits or not at all. With a date, seconds are near 1.2e9,
// where doubles lie about 2.4e-7 apart: .07 is not held exactly and has to be rounded, not cut
// off.
TEST(FormatLogTimeTest, Hundredths)
{
    EXPECT_EQ(FormatLogTime(45319.25, false), "12:35:19.25");
    // 0.5 s is written as .50, while a fraction that rounds to zero hundredths leaves no point
    // behind.
    EXPECT_EQ(FormatLogTime(45319.5, false), "12:35:19.50");
    EXPECT_EQ(FormatLogTime(14111 * 86400.0 + 60020.07, true), "2008-08-20T16:40:20.07Z");
    // Rounded to the hundredth, carrying into the minute, the hour and the day.
    EXPECT_EQ(FormatLogTime(59.999, false), "00:01:00");
    EXPECT_EQ(FormatLogTime(3599.996, false), "01:00:00");
    EXPECT_EQ(FormatLogTime(11016 * 86400.0 + 86399.999, true), "2000-03-01T00:00:00Z");
}

// The true wind of a 10 kn beam wind on starboard at 10 kn through water: 135 degrees,
// sqrt(200) = 14.14 kn.
SComparedWind BeamReachRow(std::optional<double> headingTrue, std::optional<double> headingMagnetic)
{
    SComparedWind row;
    STrueWind& wind = row.computed.wind;
    // The result is filled in by hand rather than solved, so the writers' tests do not depend on
    // the solver. Taking the boat's 10 kn from the wind leaves 10 kn from astern and 10 kn from
    // starboard, hence 135 degrees.
    wind.input.angle = 90;
    wind.input.knots = 10;
    wind.input.waterKnots = 10;
    wind.input.headingTrue = headingTrue;
    wind.input.headingMagnetic = headingMagnetic;
    wind.angle = 135;
    wind.knots = std::sqrt(200.0);
    // The direction is the heading plus the angle, brought below 360: 350 + 135 = 485 gives 125.
    // Without a heading the direction is left unset. The sum holds for starboard only, so a test
    // with the wind over port sets its own.
    if (headingTrue)
        wind.directionTrue = std::fmod(*headingTrue + 135, 360);
    if (headingMagnetic)
        wind.directionMagnetic = std::fmod(*headingMagnetic + 135, 360);
    return row;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at the line feed and drops it; a carriage return would stay in the line and show up
    // in the comparison. Empty lines are kept.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // After the last line feed, start equals the size only if nothing follows it. It has to be an
    // expectation, as a fatal assertion cannot be used in a function that returns a value.
    EXPECT_EQ(start, text.size()) << "text ends without a line ending";
    return lines;
}

TEST(CsvWriterTest, HeaderAndRows)
{
    std::string out;
    CTextSink text(out);
    CCsvWriter csv(text);
    // The two headings differ by 20 degrees, so the row shows which one is used: the true one,
    // when both are there.
    SComparedWind dated = BeamReachRow(350, 10);
    dated.computed.logSeconds = 14111 * 86400.0 + 60020;
    dated.computed.logDated = true;
    dated.instruments = SInstrumentTrueWind {220, 13.5};
    csv.OnComparedWind(dated);

    SComparedWind port = BeamReachRow(std::nullopt, 10);
    // 270 clockwise is written as -90.0. Over port the direction is the heading less the angle: 10
    // - 135 = -125, or 235.
    port.computed.wind.input.angle = 270;
    port.computed.wind.port = true;
    port.computed.wind.directionMagnetic = 235;
    // 9 h, 55 min and 59 s. The row is not marked as dated, so only the time of day is written.
    port.computed.logSeconds = 35759;
    csv.OnComparedWind(port);

    csv.OnComparedWind(BeamReachRow(std::nullopt, std::nullopt));

    // A true heading that came from the magnetic one and a variation of 2.5 degrees west.
    SComparedWind derived = BeamReachRow(7.5, 10);
    derived.computed.variation = -2.5;
    csv.OnComparedWind(derived);

    // Heeled, with leeway to port, over the ground in a current, the speed from the GPS.
    SComparedWind moving = BeamReachRow(350, 10);
    moving.computed.heel = 12.34;
    moving.computed.leeway = -3.45;
    moving.computed.groundWind = SFlow {12.345, 200};
    moving.computed.current = SFlow {1.25, 45.06};
    moving.computed.vmg = -7.071;
    moving.computed.fromGround.speed = true;
    csv.OnComparedWind(moving);
    // The same row again with a second fallback, to show that the names share one field, parted by
    // a space, and add no column.
    moving.computed.fromGround.heading = true;
    csv.OnComparedWind(moving);

    const std::vector<std::string> lines = Lines(out);
    // Six rows and a single header. The test must stop here on another count, since the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0],
        "time,awa,aws,stw,heading,heading_ref,twa,tws,twd,instrument_twa,instrument_tws,"
        "variation,heel,leeway,gws,gwd,set,drift,vmg,gps_fallback");
    // 220 clockwise is 140 to port; the direction is in the reference of the heading used.
    EXPECT_EQ(lines[1],
        "2008-08-20T16:40:20Z,90.0,10.00,10.00,350.0,T,135.0,14.14,125.0,-140.0,13.50,,,,,,,,,");
    // Fields without a value stay empty but keep their commas: 19 in each row for the 20 columns
    // of the header.
    EXPECT_EQ(lines[2], "09:55:59,-90.0,10.00,10.00,10.0,M,-135.0,14.14,235.0,,,,,,,,,,,");
    // Without a heading, its reference and the wind direction are empty too; the angle and the
    // speed off the bow need none.
    EXPECT_EQ(lines[3], ",90.0,10.00,10.00,,,135.0,14.14,,,,,,,,,,,,");
    EXPECT_EQ(lines[4], ",90.0,10.00,10.00,7.5,T,135.0,14.14,142.5,,,-2.5,,,,,,,,");
    // Ground wind as speed and direction; the current as set, then drift.
    EXPECT_EQ(lines[5],
        ",90.0,10.00,10.00,350.0,T,135.0,14.14,125.0,,,,12.3,-3.5,12.35,200.0,45.1,1.25,-7.07,stw");
    EXPECT_EQ(lines[6],
        ",90.0,10.00,10.00,350.0,T,135.0,14.14,125.0,,,,12.3,-3.5,12.35,200.0,45.1,1.25,-7.07,"
        "stw heading");
}

TEST(NmeaWriterTest, TrueWindSentences)
{
    std::string out;
    CTextSink text(out);
    CNmeaWriter writer(text, "ZZ");
    SComputedWind computed;
    // With no magnetic heading, the magnetic direction in MWD is empty while its unit letter M
    // stays, so the later fields keep their places.
    computed.wind = BeamReachRow(350, std::nullopt).computed.wind;
    writer.OnTrueWind(computed);
    // 14.142 kn is 14.142 * 1852 / 3600 = 7.275 m/s, written to the hundredth as MWV's tenth
    // of a knot is.
    EXPECT_EQ(out,
        NmeaTest::Checked("ZZMWV,135.0,T,14.1,N,A") + "\r\n"
            + NmeaTest::Checked("ZZMWD,125.0,T,,M,14.1,N,7.28,M") + "\r\n");

    out.clear();
    computed.wind = BeamReachRow(350, 5).computed.wind;
    writer.OnTrueWind(computed);
    EXPECT_EQ(out,
        NmeaTest::Checked("ZZMWV,135.0,T,14.1,N,A") + "\r\n"
            + NmeaTest::Checked("ZZMWD,125.0,T,140.0,M,14.1,N,7.28,M") + "\r\n");

    // No heading of either kind gives no direction, so MWD is left out altogether. MWV counts
    // clockwise from the bow: 135 to port is 360 - 135 = 225.
    out.clear();
    computed.wind = BeamReachRow(std::nullopt, std::nullopt).computed.wind;
    computed.wind.port = true;
    writer.OnTrueWind(computed);
    EXPECT_EQ(out, NmeaTest::Checked("ZZMWV,225.0,T,14.1,N,A") + "\r\n");

    // The VMG, 7.07 kn downwind, is 7.07 * 1852 / 3600 = 3.64 m/s; the current's set is 43
    // degrees magnetic with a variation of 2 degrees east.
    out.clear();
    computed.wind = BeamReachRow(350, 5).computed.wind;
    computed.vmg = -7.07;
    // The speed comes first in SFlow, then the direction. An east variation is positive and is
    // taken off the true set: 45 - 2 = 43.
    computed.current = SFlow {1.2, 45};
    computed.variation = 2;
    writer.OnTrueWind(computed);
    EXPECT_EQ(out,
        NmeaTest::Checked("ZZMWV,135.0,T,14.1,N,A") + "\r\n"
            + NmeaTest::Checked("ZZMWD,125.0,T,140.0,M,14.1,N,7.28,M") + "\r\n"
            + NmeaTest::Checked("ZZVPW,-7.07,N,-3.64,M") + "\r\n"
            + NmeaTest::Checked("ZZVDR,45.0,T,43.0,M,1.20,N") + "\r\n");
}

TEST(NmeaWriterTest, CalmClaimsNoAngleNorDirection)
{
    // The boat at 5 knots into an apparent wind of 5 knots dead ahead: no true wind at all.
    SApparentInput input;
    input.angle = 0;
    input.knots = 5;
    input.waterKnots = 5;
    // Both headings are given, so that a missing MWD is due to the calm and not to an unknown
    // heading.
    input.headingTrue = 90;
    input.headingMagnetic = 88;
    SComputedWind computed;
    // Solved rather than filled in, so that the writer gets just what the solver gives in a calm.
    // The assertions below make sure that it is this case before the output is judged.
    computed.wind = SolveTrueWind(input);
    ASSERT_EQ(computed.wind.knots, 0);
    ASSERT_TRUE(std::isnan(computed.wind.angle));

    std::string out;
    CTextSink text(out);
    CNmeaWriter writer(text, "ZZ");
    writer.OnTrueWind(computed);
    EXPECT_EQ(out, NmeaTest::Checked("ZZMWV,,T,0.0,N,V") + "\r\n");
    // And read back, it is refused as marked invalid, not taken as an angle of 0.
    const std::string line = out.substr(0, out.size() - 2);
    SSentence sentence;
    ASSERT_EQ(ReadSentence(line, sentence, ChecksumRule::kRequired), LineVerdict::kUsed);
    Reading reading;
    EXPECT_EQ(DecodeSentence(sentence, reading), LineVerdict::kMarkedInvalid);
}

TEST(NmeaWriterTest, AngleJustShortOf360ReadsZero)
{
    std::string out;
    CTextSink text(out);
    CNmeaWriter writer(text, "II");
    SComputedWind computed;
    computed.wind.port = true;
    // 0.02 to port is 359.98 clockwise, which to one decimal would read 360.0; it must wrap to 0.0
    // and still count as valid.
    computed.wind.angle = 0.02;
    computed.wind.knots = 3;
    writer.OnTrueWind(computed);
    EXPECT_EQ(out, NmeaTest::Checked("IIMWV,0.0,T,3.0,N,A") + "\r\n");
}

TEST(NmeaWriterTest, InputLinesPassThroughAsChosen)
{
    // The instruments' true wind comes in three forms here: MWV with T, VWT and MWD. MWV with R is
    // apparent wind and stays in the middle case, as do the empty line and the one that is no
    // sentence.
    const char* const lines[]
        = {"$IIHDT,,T*0C", "junk", "$IIMWV,254,T,05.0,N,A*13", "$IIVWT,039,L,08.10,N,04.17,M,,*2B",
            "$WIMWD,125.3,T,124.6,M,5.6,N,2.9,M*56", "$IIMWV,295,R,05.4,N,A*1C", "", "last"};
    // Each ending belongs to the line at the same index and is passed on as it was read. The last
    // line has none and gets a line feed, so that a sentence written after it would start on its
    // own line.
    const char* const endings[] = {"\r\n", "\n", "\n", "\n", "\n", "\r", "\n", ""};
    const struct
    {
        PassThrough passThrough;
        std::string expected;
    } cases[] = {
        {PassThrough::kAll,
            "$IIHDT,,T*0C\r\njunk\n$IIMWV,254,T,05.0,N,A*13\n$IIVWT,039,L,08.10,N,04.17,M,,*2B\n"
            "$WIMWD,125.3,T,124.6,M,5.6,N,2.9,M*56\n$IIMWV,295,R,05.4,N,A*1C\r"
            "\n"
            "last\n"},
        {PassThrough::kAllButInstrumentTrueWind,
            "$IIHDT,,T*0C\r\njunk\n$IIMWV,295,R,05.4,N,A*1C\r"
            "\n"
            "last\n"},
        {PassThrough::kNone, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        CTextSink text(out);
        CNmeaWriter writer(text, "ZZ", c.passThrough);
        for (std::size_t i = 0; i < std::size(lines); ++i)
            writer.OnInputLine(lines[i], endings[i]);
        EXPECT_EQ(out, c.expected) << static_cast<int>(c.passThrough);
    }
}

} // namespace
